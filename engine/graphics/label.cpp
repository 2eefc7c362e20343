/*
 * Lays text out as boxed runs and paints them. `runs` does the whole layout: the text is cut into
 * plain and link stretches, these are spread over lines, and the lines then get one shared font
 * size and their places. Both `linkAt` and `draw` lay it out afresh, so a link answers where it is
 * painted. Widths count in font sizes until they are multiplied by the fitted size.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/painter.h"

namespace vantorel {
namespace {

using TextLine = std::vector<Label::Run>;

/// Cuts text into its plain stretches and its links.
std::vector<Label::Run> parse(const std::string& text, bool links) {
    std::vector<Label::Run> stretches;
    std::size_t done = 0;
    while (links) {
        const std::size_t open = text.find('[', done);
        const std::size_t middle = text.find("](", open);
        const std::size_t close = text.find(')', middle);
        // A failed search gives npos, and a search that starts at npos fails too, so this one test
        // covers all three marks.
        if (close == std::string::npos) break;
        const std::string words = text.substr(open + 1, middle - open - 1);
        stretches.push_back({.text = text.substr(done, open - done)});
        stretches.push_back(
            {.text = words,
             .link = Label::Link{text.substr(middle + 2, close - middle - 2), words}});
        done = close + 1;
    }
    // "a [b](c)" becomes "a ", the link "b" with the id "c", and this tail, here empty.
    // `breakLines` passes over empty stretches.
    stretches.push_back({.text = text.substr(done)});
    return stretches;
}

/// In font sizes.
float widthOf(const TextLine& line) {
    float width = 0;
    for (const Label::Run& run : line) width += typeface().width(run.text);
    return width;
}

/// Breaks at line feeds, and before any word that would reach past `room` font sizes.
std::vector<TextLine> breakLines(const std::vector<Label::Run>& stretches,
                                 std::optional<float> room) {
    std::vector<TextLine> lines(1);
    for (const Label::Run& stretch : stretches) {
        bool continues = false;
        for (std::size_t from = 0; from < stretch.text.size();) {
            // Searching from `from + 1` makes each step advance and leaves a separator at the head
            // of the word after it: "one two" gives "one" and " two". Without `room`, spaces do
            // not cut.
            const std::size_t to = stretch.text.find_first_of(room ? " \n" : "\n", from + 1);
            std::string word = stretch.text.substr(from, to - from);
            // A word too wide for an empty line stays there, and `runs` shrinks the text to fit
            // it.
            const bool overflows = room && !lines.back().empty() &&
                                   widthOf(lines.back()) + typeface().width(word) > *room;
            if (word[0] == '\n' || overflows) {
                if (word[0] == '\n' || word[0] == ' ') word.erase(0, 1);
                lines.emplace_back();
                continues = false;
            }
            if (!std::exchange(continues, true)) lines.back().push_back({.link = stretch.link});
            lines.back().back().text += word;
            from = to;
        }
    }
    return lines;
}

} // namespace

std::vector<Label::Run> Label::runs() const {
    const Rect rect = object().rect();
    const float room = rect.size().x;
    const std::vector<TextLine> lines =
        breakLines(parse(text, links), wrap ? std::optional(room / size) : std::nullopt);
    float fitted = size;
    for (const TextLine& line : lines) {
        // The lines share the smallest fit: one that is 10 font sizes wide in a room of 300 brings
        // 48 down to 30.
        if (room > 0 && widthOf(line) * fitted > room) fitted = room / widthOf(line);
    }
    const float tallest =
        rect.size().y / (static_cast<float>(lines.size()) * Typeface::kLineHeight);
    if (!wrap && lines.size() > 1 && tallest > 0) fitted = std::min(fitted, tallest);

    const float height = fitted * Typeface::kLineHeight;
    const float side = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    float top = rect.centre().y + height * static_cast<float>(lines.size()) / 2;
    std::vector<Run> placed;
    for (const TextLine& line : lines) {
        float left = rect.min.x + (room - widthOf(line) * fitted) * side;
        for (Run run : line) {
            const float right = left + typeface().width(run.text) * fitted;
            run.box = {{std::exchange(left, right), top - height}, {right, top}};
            run.size = fitted;
            if (!run.text.empty()) placed.push_back(std::move(run));
        }
        top -= height;
    }
    return placed;
}

std::optional<Label::Link> Label::linkAt(Vec2 screenPoint) const {
    const Vec2 point = fromScreen(object(), screenPoint);
    for (const Run& run : runs()) {
        // The box reaches a quarter of the font size beyond the text. Where two links overlap, the
        // earlier one wins.
        if (run.link && run.box.grown(run.size / 4).contains(point)) return run.link;
    }
    return std::nullopt;
}

void Label::draw(Painter& painter) const {
    for (const Run& run : runs()) {
        if (outline > 0) {
            // The outline shrinks with the text: 4 at size 48 becomes 2 where the run is fitted to
            // 24. It goes first so that the letters cover its inner part.
            painter.text(run.text, run.size, outline * run.size / size, run.box,
                         outlineColour.withAlpha(outlineColour.a * colour.a));
        }
        painter.text(run.text, run.size, 0, run.box, run.link ? linkColour : colour);
        if (run.link) {
            const float thickness = run.size / 14;
            const std::array<Painter::Knot, 2> underline{
                {{run.box.at({0, 0.08f}), thickness, linkColour},
                 {run.box.at({1, 0.08f}), thickness, linkColour}}};
            painter.stroke(underline, false);
        }
    }
}

} // namespace vantorel
