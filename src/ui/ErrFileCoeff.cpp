#include "ui/ErrFileCoeff.h"

#include <algorithm>

namespace gc::ui {

TErrFileCoeff::TErrFileCoeff() : MessageWindow(QStringLiteral("ErrFileCoeff"), 3, true) {
    setModal(true);
}

void TErrFileCoeff::SetErrors(const std::vector<std::vector<std::string>>& errors) {
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> listed;
    for (const auto& error : errors) {
        if (error.empty()) continue;
        if (lines.empty()) lines.push_back(error.front());
        const std::vector<std::string> rest(error.begin() + 1, error.end());
        if (std::find(listed.begin(), listed.end(), rest) != listed.end()) continue;
        listed.push_back(rest);
        lines.insert(lines.end(), rest.begin(), rest.end());
    }
    SetLines(lines);
}

} // namespace gc::ui
