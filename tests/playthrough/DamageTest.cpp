// Saves, settings and preferences as a bad disk or a text editor might leave them.

#include <filesystem>
#include <random>

#include "core/lib/StringUtil.h"
#include "drive/Script.h"
#include "drive/Walkthrough.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/flow/Window_Notice.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

namespace fs = std::filesystem;

using LeafChange = Value (*)(const Value&);

// Rebuilds the value recursively with its lists, member names and order intact, and passes only
// what is neither list nor object to `change`. With HugeNumbers, {"a":[1,"2"]} becomes
// {"a":[2147483647,"2147483647"]}. Empty lists and objects stay empty.
Value WithLeaves(const Value& value, LeafChange change) {
    if (value.IsArray()) {
        Value::Array items;
        for (const Value& item : value.AsArray()) items.push_back(WithLeaves(item, change));
        return items;
    }
    if (!value.IsObject()) return change(value);
    Value::Members members;
    for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, WithLeaves(member, change));
    return members;
}

/// The file's JSON with every leaf changed; an encrypted file gets plain JSON of the wrong shape.
std::string Edited(const std::string& bytes, LeafChange change) {
    try {
        // The first byte tells the formats apart: Base64 has no '{', so an encoded file is never
        // taken for plain JSON.
        return WriteJson(WithLeaves(ParseJson(bytes.starts_with('{') ? bytes : Crypto::FromBase64(bytes)), change));
    } catch (const Error&) {
        // What cannot be decoded or parsed has no leaves to change, but it must still be damaged
        // somehow.
        return "[[1]]";
    }
}

// Numbers are also saved as text. The number damages change those as well, and UnknownIds leaves
// them alone.
bool IsNumeral(const Value& leaf) { return leaf.IsString() && TryParseInt(leaf.AsString()); }

struct Damage {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string (*apply)(const std::string& bytes);
    /// Nothing can be read from such a file, so the game must keep it.
    bool isUnreadable = false;
};

const Damage kDamages[] = {
    {"CutShort", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }, true},
    {"RandomBytes",
     [](const std::string& bytes) {
         // Seeded with the file's size, so the same file gets the same noise in each run and a
         // failure can be repeated.
         std::mt19937 random(bytes.size());
         std::string noise(bytes.size(), 0);
         std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
         return noise;
     },
     true},
    {"WrongTypes",
     [](const std::string& bytes) { return Edited(bytes, [](const Value&) { return Value(Value::Array{true}); }); }},
    {"HugeNumbers",
     [](const std::string& bytes) {
         // The largest 32-bit int: adding one to it overflows. A numeral stays a string, so only
         // the size is wrong and not the type.
         return Edited(bytes, [](const Value& leaf) {
             return leaf.IsNumber() ? Value(2147483647) : IsNumeral(leaf) ? Value("2147483647") : leaf;
         });
     }},
    {"NegativeNumbers",
     [](const std::string& bytes) {
         // One above the smallest 32-bit int, so that its negation still fits.
         return Edited(bytes, [](const Value& leaf) {
             return leaf.IsNumber() ? Value(-2147483647) : IsNumeral(leaf) ? Value("-2147483647") : leaf;
         });
     }},
    {"UnknownIds",
     [](const std::string& bytes) {
         return Edited(bytes,
                       [](const Value& leaf) { return leaf.IsString() && !IsNumeral(leaf) ? Value("Nobody") : leaf; });
     }},
};

class DamageTest : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    // Searches the whole folder by content, so the game is free to leave the file in place or to
    // move and rename it.
    bool IsKeptSomewhere(const std::string& bytes) const {
        return std::ranges::any_of(fs::recursive_directory_iterator(m_Folder.Path()), [&](const auto& entry) {
            return entry.is_regular_file() && Files::Read(entry.path()) == bytes;
        });
    }
};

TEST_P(DamageTest, TheGameStartsAndKeepsWhatItCannotRead) {
    m_Content = "content";
    Boot();
    Walkthrough::Load(Walkthrough::ShippedFolder(), 1).Play(m_Pilot, Walkthrough::Puzzles::Skip, {}, "M1_2_Floor");
    // The world goes before its folder is copied, so that the copy is of a game no longer running.
    m_World.reset();
    const TempFolder sound;
    fs::copy(m_Folder.Path(), sound.Path(), fs::copy_options::recursive);

    int tried = 0;
    // Walks the copy, because the game's own folder is wiped and refilled on every pass.
    for (const auto& entry : fs::recursive_directory_iterator(sound.Path())) {
        const std::string inner = entry.path().lexically_relative(sound.Path());
        if (!entry.is_regular_file() || !(inner.starts_with("files/") || inner.starts_with("preferences"))) continue;
        SCOPED_TRACE(inner);
        ++tried;
        // Each pass starts from the sound files again, so exactly one file is damaged at a time.
        m_World.reset();
        fs::remove_all(m_Folder.Path());
        fs::copy(sound.Path(), m_Folder.Path(), fs::copy_options::recursive);
        const std::string damaged = GetParam().apply(*Files::Read(entry.path()));
        Files::Write(m_Folder / inner, damaged);

        try {
            Boot();
            m_Pilot.StartGame();
            // Two outcomes are accepted: a chapter opens and bears 40 random moves, or the notice
            // page shows. Anything else, such as staying at the title, fails.
            if (Pilot::Chapter()) {
                m_Pilot.Settle();
                Script(m_Pilot, 1).Run("monkey 40");
            } else {
                EXPECT_TRUE(Object::FindActiveOfType<Window_Notice>());
            }
        } catch (const Error& error) {
            // Recorded without leaving the loop, so one bad file does not hide the results of the
            // rest.
            ADD_FAILURE() << error.what();
        }
        m_World.reset();
        // The other damages leave JSON that can be parsed, which the game may rewrite, so only
        // unreadable bytes have to survive unchanged.
        if (GetParam().isUnreadable) {
            EXPECT_TRUE(IsKeptSomewhere(damaged));
        }
        TakeError("");  // The game says in its log what it found.
    }
    // Without a minimum, a change in where saves are kept could leave the loop with nothing to
    // damage and the test would still pass.
    EXPECT_GE(tried, 8);
    fmt::print("{} files\n", tried);
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamageTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Quenby
