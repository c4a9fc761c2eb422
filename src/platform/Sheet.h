#pragma once

#include "engine/Component.h"

namespace vc {

/// A dialog that belongs to an outside service rather than to the game: it covers whichever scene is open, and
/// outlives it. Its template, in scenes/templates/Sheets/, answers with a word; Escape answers "cancel".
class Sheet : public Component {
public:
    using Properties = std::vector<std::pair<const char*, Value>>;
    /// Returns whether the sheet closes.
    using Handler = std::function<bool(const SceneObject& sheet, const std::string& answer)>;

    static constexpr auto Cancel = "cancel";

    /// Without a handler, any answer closes the sheet.
    static Sheet& Open(const std::string& name, const Properties& properties, Handler handler = {});
    /// A sheet that only says the text of `key`.
    static void Notice(const char* key);

    explicit Sheet(Handler handler) : _handler(std::move(handler)) {}

    void Awake() override;
    void Answer(const std::string& answer);

private:
    void TakeEscape();

    Handler _handler;
    Subscription _beforeFrame;
};

} // namespace vc
