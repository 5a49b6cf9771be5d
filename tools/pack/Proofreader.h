#pragma once

#include "pack/Sources.h"

namespace Quenby::Pack {

/// Holds every text to the house style of its language: one word for one thing, as the glossary in the content
/// gives it, and the typography that a reader of that language expects. A text that falls short is refused at its
/// line, with the word or the mark that should stand there.
class Proofreader {
public:
    /// Gathers the `glossary` sections of the sources.
    static Proofreader Read(std::span<const Source> sources, Report& report);

    /// Refuses the first fault of the texts, which are in `languages`, in that order.
    void Check(const Place& place, const Words& languages, const Words& texts) const;

    /// What is wrong with the marks of one text, or nothing.
    static std::string TypographyFault(std::string_view language, std::string_view text);

private:
    struct Avoided {
        std::string term, right, wrong;
    };

    std::string GlossaryFault(const std::string& language, std::string_view text) const;

    std::map<std::string, std::vector<Avoided>> m_Avoided;
};

}  // namespace Quenby::Pack
