#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

namespace qingya::ui {

// A field for a short line, such as a name, typed directly or through an input method. Its hint is also its name.
class text_input : public control<text_input> {
public:
    explicit text_input(std::string hint, int most_characters = 12);

    std::string text() const;
    // Characters that fail the test are dropped as they are typed.
    text_input& accept(std::function<bool(char32_t)> test);
    void focus();

    // The keyboard's side.
    static text_input* focused();
    static void drop_focus();
    void type(const std::string& typed);
    void erase_last();
    // Shows what the input method is still composing.
    void compose(const std::string& unfinished);

    bool is_pressable() const override { return true; }
    std::string shown_text() const override { return text(); }

private:
    void paint(QPainter& painter) override;
    double natural_height() const override { return theme::touch; }
    void pressed() override { focus(); }

    std::string hint_, unfinished_;
    std::u32string typed_;
    std::size_t most_characters_;
    std::function<bool(char32_t)> accepts_;
};

}  // namespace qingya::ui
