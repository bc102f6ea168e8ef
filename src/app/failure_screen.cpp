/*
 * Builds a plain notice whose styling is all set in code, and ends the run once it has been read.
 * BuildFailureScreen stacks four paragraphs on a dark backdrop, while QuitWhenRead, on the same
 * node, checks the clock and the input in each frame and asks the world to quit.
 */
#include "app/failure_screen.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

constexpr Color ink = Color::Hex(0x2B2140);
constexpr Color cream = Color::Hex(0xFFF4DC);
constexpr Color gold = Color::Hex(0xFFC531);
constexpr Color slate = Color::Hex(0x9A94B8);

constexpr float glanceSeconds = 5.0f;
constexpr float lettersPerSecond = 18.0f;

// Closes the game at a tap, or when there has been ample time to read: nobody may be sitting in front of it.
class QuitWhenRead final : public Component {
public:
    // A reason of 90 bytes gives 5 + 90 / 18 = 10 seconds. Only the reason is counted, so reading
    // the other paragraphs has to fit into the fixed five seconds.
    explicit QuitWhenRead(const std::string& text)
        : seconds(glanceSeconds + static_cast<float>(text.size()) / lettersPerSecond) {}

private:
    float seconds;

    void OnFrame() override {
        const Input& input = Input::Instance();
        if (Time::Real() > seconds || input.PointerWentUp() || input.KeyWentDown(Key::Back))
            World::Current().RequestQuit();
    }
};

void AddParagraph(Node& screen, const std::string& text, float size, Color color, float y, float height) {
    Widget& box = Widget::Create(screen, "Paragraph").SetSize({940, height}).Pin(Anchor::centre, {0, y});
    box.GetNode().Add<Label>().SetStyle({.size = size, .color = color, .wrap = true}).SetText(text);
}

}  // namespace

void BuildFailureScreen(Node& root, const std::string& reason, const std::filesystem::path& log) {
    Instantiate(root, "Failure", [&reason, &log](Node& screen) {
        screen.Add<Canvas>();
        screen.Add<Widget>();
        screen.Add<Image>().color = ink;
        screen.Add<QuitWhenRead>(reason);
        AddParagraph(screen, "The game cannot start", 80, gold, 480, 220);
        // The reason gets the tallest box because its length is not known here and it wraps.
        AddParagraph(screen, reason, 46, cream, 20, 620);
        AddParagraph(screen, "Your saved game has not been touched.\nTap to close.", 42, gold, -480, 200);
        AddParagraph(screen, "What happened is written in " + log.string(), 30, slate, -760, 160);
    });
}
