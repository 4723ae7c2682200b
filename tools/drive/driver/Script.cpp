/*
 * Reads a script line by line and carries out each line on the driver. The first word picks a
 * handler from a table, and the handler takes its arguments from the rest of the line through a
 * Command. Whatever the handler leaves unread is an error. Failures travel up as exceptions, and
 * runScript adds the line number to them.
 */
#include "driver/Script.h"

#include <iostream>
#include <map>
#include <sstream>

#include "core/View.h"
#include "driver/Player.h"
#include "services/myGameMgr.h"

namespace floe {
namespace {

/// One line of the script, after its first word.
class Command {
public:
    // Holds references only, so it must not outlive the line's stream in runLine.
    Command(Driver& driver, std::istream& arguments, std::ostream& output)
        : driver(driver), output(output), arguments_(arguments) {}

    template <class Value>
    Value take(const char* what) {
        Value value{};
        // Reads one word or number and leaves the rest for the next call. The text in what
        // completes the message, as in "expected seconds".
        if (!(arguments_ >> value)) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }

    Point takePoint() {
        // X is read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and Y could otherwise be read first.
        const auto across = take<float>("X");
        return windowSize().at(across, take<float>("Y"));
    }

    std::string takeRest() {
        std::string text;
        // Blanks before the text are dropped, but those inside it stay, so a path or a typed text
        // may contain spaces.
        if (!std::getline(arguments_ >> std::ws, text)) throw std::runtime_error("expected a text");
        return text;
    }

    // The finger's number may be left out and is then 0, so "down 0.5 0.5" and "down 0.5 0.5 0" do
    // the same.
    void touch(void (HeadlessHost::*send)(Point, int)) {
        const Point position = takePoint();
        (driver.*send)(position, atEnd() ? 0 : take<int>("a finger"));
    }

    // Skips blanks first, so spaces at the end of a line do not count as an argument.
    bool atEnd() { return (arguments_ >> std::ws).eof(); }

    Driver& driver;
    std::ostream& output;

private:
    std::istream& arguments_;
};

void takeShot(Command& command) {
    const std::string path = command.takeRest();
    if (!command.driver.takePicture().writePng(path))
        throw std::runtime_error("cannot write " + path);
}

void solveLevel(Command& command) {
    // The script does not name the level: it is the one the game has open, so a level must be on
    // stage before this. A lost run is no error here, only a move that fails.
    const int index = myGameMgr::getInstance()->currentLevel;
    Player(command.driver)
        .solve(loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(index)));
}

// The handlers are plain function pointers, so a lambda here cannot capture anything and works
// only through its Command. The state is written with a flush, so that a program reading the
// output gets the line at once.
const std::map<std::string, void (*)(Command&)> kCommands = {
    {"wait", [](Command& c) { c.driver.wait(c.take<float>("seconds")); }},
    {"tap", [](Command& c) { c.driver.tap(c.takePoint()); }},
    {"down", [](Command& c) { c.touch(&HeadlessHost::down); }},
    {"move", [](Command& c) { c.touch(&HeadlessHost::move); }},
    {"up", [](Command& c) { c.touch(&HeadlessHost::up); }},
    {"press", [](Command& c) { c.driver.press(c.take<std::string>("a frame")); }},
    {"press-text", [](Command& c) { c.driver.pressText(c.take<std::string>("a text id")); }},
    {"type", [](Command& c) { c.driver.runtime().insertText(c.takeRest()); }},
    {"enter", [](Command& c) { c.driver.runtime().insertText("\n"); }},
    {"backspace", [](Command& c) { c.driver.runtime().deleteBackward(); }},
    {"back", [](Command& c) { c.driver.runtime().pressBack(); }},
    {"background", [](Command& c) { c.driver.runtime().enterBackground(); }},
    {"foreground", [](Command& c) { c.driver.runtime().enterForeground(); }},
    {"lose-context", [](Command& c) { c.driver.loseContext(); }},
    {"shot", takeShot},
    {"level", [](Command& c) { c.driver.openLevel(c.take<int>("a level")); }},
    {"solve", solveLevel},
    {"state", [](Command& c) { c.output << c.driver.describeState() << std::endl; }},
};

void runLine(Driver& driver, const std::string& line, std::ostream& output) {
    std::istringstream words(line);
    std::string name;
    // Blank lines and lines whose first word begins with # do nothing.
    if (!(words >> name) || name.starts_with('#')) return;
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) throw std::runtime_error("unknown command " + name);
    Command command(driver, words, output);
    found->second(command);
    // Checked after the command has run, as only the handler knows how much it takes. "tap 0.5 0.5
    // 1" therefore taps first and then throws.
    if (!command.atEnd()) throw std::runtime_error("too many arguments for " + name);
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // Skipped lines are counted too, so the number matches the script as an editor shows it. A
    // game that has quit ends the script before another line is read.
    for (int number = 1; !driver.hasQuit() && std::getline(script, line); ++number) {
        try {
            runLine(driver, line, output);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

}  // namespace floe
