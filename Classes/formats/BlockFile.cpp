#include "formats/BlockFile.h"

#include "formats/ByteReader.h"
#include "formats/ByteWriter.h"

namespace floe {
namespace {

constexpr int kBlockKeyAddend = 41;
// A board lies across the field, which is kGridColumns wide. It may be four times as tall, and hold
// four times as many pieces, as the largest of ours (12 rows, 11 pieces), for each of its cells
// and pieces becomes objects of the field.
constexpr int kRoom = 4;
constexpr int kMaxBoardHeight = kRoom * 12;
constexpr int kMaxPieces = kRoom * 11;

Season readSeason(ByteReader& in) {
    const auto season = seasonOfLetter(in.bytes(1));
    if (!season) in.fail("unknown season letter");
    return season.value_or(Season::winter);
}

BlockFile::Piece readPiece(ByteReader& in, int key) {
    BlockFile::Piece piece;
    piece.frame = in.scrambledText(key);
    piece.cell.column = in.int32(0, kGridColumns, "piece column");
    piece.cell.row = in.int32(0, kMaxBoardHeight, "piece row");
    piece.rotation = in.int32();
    return piece;
}

}  // namespace

// The most pieces under the longest names take 12 KB, where ours take under 400 bytes.
const std::size_t kLargestBlockFile = std::size_t{16} << 10;

Parsed<BlockFile> readBlockFile(std::string_view bytes) {
    ByteReader in(bytes);
    BlockFile puzzle;
    puzzle.width = in.int32(1, kGridColumns, "board width");
    puzzle.height = in.int32(1, kMaxBoardHeight, "board height");
    puzzle.season = readSeason(in);
    const int count = in.int32(0, kMaxPieces, "piece count");
    for (int i = 0; i < count; ++i) puzzle.pieces.push_back(readPiece(in, kBlockKeyAddend + i));
    return in.finish(std::move(puzzle));
}

std::string writeBlockFile(const BlockFile& puzzle) {
    ByteWriter out;
    out.int32(puzzle.width);
    out.int32(puzzle.height);
    out.bytes(seasonLetter(puzzle.season));
    out.int32(static_cast<int>(puzzle.pieces.size()));
    int key = kBlockKeyAddend;
    for (const BlockFile::Piece& piece : puzzle.pieces) {
        out.scrambledText(piece.frame, key++);
        out.int32(piece.cell.column);
        out.int32(piece.cell.row);
        out.int32(piece.rotation);
    }
    return out.written();
}

bool isPlainFileName(std::string_view name) {
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(separators) == std::string_view::npos;
}

}  // namespace floe
