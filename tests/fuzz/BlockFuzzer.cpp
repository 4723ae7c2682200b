/*
 * Feeds any bytes to the block file reader, then checks that a puzzle it accepts survives being
 * written and read again, and that its pieces stay inside their boxes.
 */
#include "Fuzzing.h"
#include "formats/BlockFile.h"
#include "formats/Shapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    const auto [puzzle, error] = readBlockFile(asBytes(data, size));
    require(puzzle.has_value() == error.empty(), "either a puzzle or a reason");
    if (!puzzle) return 0;
    require(readBlockFile(writeBlockFile(*puzzle)).value == puzzle, "the round trip");
    // The reader leaves frames and rotations to the table of shapes.
    for (const BlockFile::Piece& piece : puzzle->pieces) {
        // A frame that the table lacks gives no cells, as does a line at 45 degrees, and so
        // passes.
        const BlockShape shape = blockShape(piece.frame, piece.rotation);
        for (const auto [column, row] : shape.cells) {
            require(column >= 0 && column < shape.width && row >= 0 && row < shape.height,
                    "a piece lies within its box");
        }
    }
    return 0;
}
