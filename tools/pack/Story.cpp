/*
 * Turns the story sections of the content into rows of the game's tables. AddStoryRows has a
 * StoryReader read every source, one method per section, and checks the chats last, because a chat
 * may go on in one from a later file. The methods fetch their texts through Text, fill a Row from
 * the entry and add it to the Tables. Mistakes are caught by Report guards around single entries,
 * lines or texts, so that reading goes on and one run reports many of them. The reader keeps
 * pointers into the sources, which must stay in place until CheckChats is done.
 */
#include "pack/Story.h"

#include <algorithm>

#include "core/config/ItemInfo.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "pack/Fields.h"
#include "pack/Proofreader.h"

namespace Quenby::Pack {
namespace {

/// Spoken lines are whole sentences, and end as sentences do: a stop, a question, a cry, a trailing off, or the quote
/// or bracket that closes one. Chat lines are exempt; a phone's messages are often left open.
void RefuseAnOpenEnd(const Node& line, const Words& texts) {
    static const std::u32string kEnds = U".!?…。！？」』”“\"’»)）~—–:：";
    for (std::size_t language = 0; language < texts.size(); ++language) {
        // Decoded first, since many of the marks take several bytes in UTF-8. Spaces and line
        // breaks at the end are skipped, so "Wait… " passes; a blank text passes too.
        const std::u32string text = Utf8::Decode(texts[language]);
        const std::size_t last = text.find_last_not_of(U" \n");
        if (last == std::u32string::npos || kEnds.find(text[last]) != std::u32string::npos) continue;
        Refuse(line.place, "a line of dialogue ends as a sentence does, and in {} this one has no closing mark: \"{}\"",
               Languages()[language], texts[language]);
    }
}

// Any byte outside ASCII counts as a letter, so a text in Chinese has letters and "12:30" has
// none. The unsigned type matters: isalpha must not be given a negative value.
bool HasLetters(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) || !isascii(c); });
}

/// A text in each of these languages.
Words ReadText(const Node& node, const Words& languages) {
    // A text comes in three shapes: {all: ...} for one text in every language, a scalar with "|"
    // between the languages, or a list with an item for each.
    Words texts;
    if (node.IsMap()) {
        node.AllowOnly({"all"});
        return Words(languages.size(), node.Require("all").AsText());
    }
    if (node.IsScalar()) texts = Split(node.text, '|');
    for (const Node& item : node.items) texts.push_back(item.AsText());
    // A lone text without letters, such as "12:30", needs no translation and serves every
    // language.
    if (texts.size() == 1 && !HasLetters(texts[0])) return Words(languages.size(), texts[0]);

    // A text may also come in all the languages when fewer are wanted. If B and C are wanted out
    // of A, B and C, three texts yield the second and third, while two texts are taken as B and C.
    const bool isComplete = texts.size() == Languages().size();
    if (texts.size() != languages.size() && !isComplete) {
        Refuse(node.place, "a text needs {} languages ({}), and this has {}", languages.size(), Joined(languages, ", "),
               texts.size());
    }
    Words wanted;
    for (const std::string& language : languages) {
        const Words& order = isComplete ? Languages() : languages;
        // Relies on every wanted language being in Languages(); find would otherwise return the
        // end.
        wanted.push_back(texts[std::ranges::find(order, language) - order.begin()]);
        if (wanted.back().empty()) Refuse(node.place, "the text is empty in {}", language);
    }
    return wanted;
}

/// A row of a table, filled from an entry of a section.
class Row {
public:
    Row(const Node& entry, const std::string& id) : m_Entry(entry), m_Row(Node::Map(entry.place)) { Set("ID", id); }
    explicit Row(const Node& entry) : Row(entry, entry.key) {}

    Row& Set(const std::string& column, const std::string& text) {
        return Set(column, Node::Scalar(text, m_Entry.place));
    }
    Row& Set(const std::string& column, Node value) {
        m_Row.Set(column, std::move(value));
        return *this;
    }
    /// Copies one of the entry's keys, if it has it.
    Row& Take(const std::string& column, std::string_view key) {
        // Leaves the row as it was when the entry lacks the key, so a value set earlier acts as
        // the default.
        const Node* value = m_Entry.Find(key);
        return value ? Set(column, *value) : *this;
    }
    /// The same for a list that the table keeps as one text with commas.
    Row& TakeJoined(const std::string& column, std::string_view key) {
        const Node* list = m_Entry.Find(key);
        if (!list) return *this;
        Words words;
        for (const Node& item : list->SpeltOut()) words.push_back(item.AsText());
        // The items 1_3 and 1_4 become "1_3,1_4".
        return Set(column, Node::Scalar(Joined(words, ","), list->place));
    }
    // Pairs columns and texts by position, so there must be at least as many texts as columns, in
    // the same order.
    Row& SetTexts(const Words& columns, const Words& texts) {
        for (std::size_t i = 0; i < columns.size(); ++i) Set(columns[i], texts[i]);
        return *this;
    }

    const Node& Cells() const { return m_Row; }

private:
    // A reference, so the entry must outlive the row.
    const Node& m_Entry;
    Node m_Row;
};

class StoryReader {
public:
    StoryReader(const Catalog& catalog, Tables& tables, Report& report, Proofreader proofreader)
        : m_Catalog(catalog), m_Tables(tables), m_Report(report), m_Proofreader(std::move(proofreader)) {}

    void Read(const Source& source) {
        using Reader = void (StoryReader::*)(const Node&);
        // A new section needs a line here and a method that takes one entry. Entries are guarded
        // one by one, so a refused entry does not stop those after it.
        const std::pair<std::string_view, Reader> readers[] = {
            {"texts", &StoryReader::ReadPlainText}, {"paragraphs", &StoryReader::ReadParagraph},
            {"chats", &StoryReader::ReadChat},      {"mails", &StoryReader::ReadMail},
            {"roles", &StoryReader::ReadRole},      {"items", &StoryReader::ReadItem},
            {"clues", &StoryReader::ReadClue},      {"inferences", &StoryReader::ReadInference},
            {"results", &StoryReader::ReadResult},  {"hints", &StoryReader::ReadHint},
            {"tables", &StoryReader::ReadRows}};
        for (const auto& [section, read] : readers) {
            m_Section = section;
            for (const Node& entry : source.Section(section))
                m_Report.Guard(entry.place, [&] { (this->*read)(entry); });
        }
    }

    /// The phone plays a chat to its end and goes on by `next`, which asks certain things of the chats there.
    void CheckChats() const {
        // The names of all followers are gathered first; the second loop needs the full set to
        // tell which chats start a conversation.
        std::set<std::string> followers;
        for (const auto& [id, chat] : m_Chats) {
            m_Report.Guard(chat->place, [&] {
                const std::vector<Node> next = NextOf(*chat);
                // Comes before the checks below, so that a refused fork does not also make its
                // replies look like chats that need a title.
                for (const Node& name : next) followers.insert(name.text);
                const Node* factors = chat->Find("factors");
                if (next.size() > 2 || (next.size() == 2 && !factors)) {
                    Refuse(chat->place, "a fork has two replies and two factors");
                }
                // Read only for the check; the numbers themselves are not used here.
                if (next.size() == 2) factors->AsNumbers(2, 2);
                for (const Node& name : next) {
                    // A name that is not among the chats read is passed over here.
                    if (const auto follower = m_Chats.find(name.text); follower != m_Chats.end()) {
                        CheckFollower(*follower->second, next.size() == 2);
                    }
                }
            });
        }
        for (const auto& [id, chat] : m_Chats) {
            // A chat that follows another may do without a title; one that no "next" names must
            // have it.
            if (!followers.contains(id)) m_Report.Guard(chat->place, [&] { chat->Require("title"); });
        }
    }

private:
    static std::vector<Node> NextOf(const Node& chat) {
        return chat.Find("next") ? chat.Find("next")->SpeltOut() : std::vector<Node>();
    }

    /// The entry of a line that holds its speaker and its text.
    static const Node& SpeechOf(const Node& line) {
        // The speaker is the key of the first entry, so the order within a line matters: "intro"
        // may only come after it.
        if (!line.IsMap() || line.items.empty()) line.RefuseShape("a line such as \"- Role: text\"");
        line.AllowOnly({line.items[0].key, "intro"});
        return line.items[0];
    }

    static bool IsOwners(const Node& line, const Node& chat) {
        // The speaker may carry a face after a slash: "Anna/sad" is spoken by Anna. Whoever is not
        // the contact counts as the phone's owner.
        return Split(SpeechOf(line).key, '/')[0] != chat.Require("contact").text;
    }

    static void CheckFollower(const Node& chat, bool isReply) {
        const auto lines = chat.Require("lines").AsList();
        // A single line is enough only for a reply that does not fork. A reply with one "next" may
        // have one line; with two it needs two, as does any chat reached by a plain chain.
        if (lines.size() < 2 && (!isReply || NextOf(chat).size() == 2)) {
            Refuse(chat.place, "a chat that is chained to, or a reply that forks, needs two lines or more");
        }
        if (isReply && !lines.empty() && !IsOwners(lines[0], chat)) {
            Refuse(chat.place, "a reply starts with a line of the phone's owner");
        }
    }

    /// A wrong text is reported and left blank, so that its row still exists for whatever names it.
    Words Text(const Node& owner, const char* key, const Words& languages = Languages()) const {
        // Starts with a blank for each language, so callers that pick a text by index, such as
        // ReadItem, still can after a refusal.
        Words texts(languages.size());
        m_Report.Guard(owner.place, [&] {
            // Without a key the owner itself is the text, as in a plain text or a spoken line.
            const Node& node = key ? owner.Require(key) : owner;
            texts = ReadText(node, languages);
            // {all: ...} is one text for every language on purpose.
            if (!node.IsMap()) m_Proofreader.Check(node.place, languages, texts);
        });
        return texts;
    }

    void Add(const std::string& table, const Row& row) { m_Tables.Add(table, row.Cells()); }
    // Plain texts, names, titles and intros share this table, and so their ids share one set of
    // names.
    void AddText(const Node& entry, const std::string& id, const Words& texts) {
        Add("LanguageText", Row(entry, id).SetTexts(Languages(), texts));
    }
    // Guarded on its own, so that an unknown key is reported and the rest of the entry is still
    // read.
    void AllowOnly(const Node& entry, const Words& keys) const {
        m_Report.Guard(entry.place, [&] { entry.AllowOnly(keys); });
    }

    /// Adds the next line of a paragraph, and returns its id.
    std::string AddLine(const Node& paragraph, Node& ids, const Node& line, const std::string& speaker,
                        const Words& texts) {
        // Numbered by the lines already added: the first line of "party" is "party_0". The id
        // joins the list only after its row is added, so a line refused before that leaves no gap.
        const std::string id = fmt::format("{}_{}", paragraph.key, ids.items.size());
        Words roleAndFace = Split(speaker, '/');
        // "Anna/sad" fills both columns; a speaker without a slash gets an empty face.
        roleAndFace.resize(2);
        Add("ChatTexts",
            Row(line, id).Set("RoleID", roleAndFace[0]).Set("FaceType", roleAndFace[1]).SetTexts(Languages(), texts));
        ids.items.push_back(Node::Scalar(id, line.place));
        return id;
    }

    void ReadPlainText(const Node& entry) { AddText(entry, entry.key, Text(entry, nullptr)); }

    void ReadParagraph(const Node& entry) {
        if (entry.AsList().empty()) entry.RefuseShape("a list of lines");
        Node ids = Node::List(entry.place);
        for (const Node& line : entry.AsList()) {
            m_Report.Guard(line.place, [&] {
                const Node& speech = SpeechOf(line);
                const Words texts = Text(speech, nullptr);
                RefuseAnOpenEnd(speech, texts);
                AddLine(entry, ids, speech, speech.key, texts);
            });
        }
        // Outside the guards of the lines, so the paragraph gets its row even when some of its
        // lines were refused.
        Add("ChatData", Row(entry).Set("ChatIDS", ids));
    }

    void ReadChat(const Node& entry) {
        AllowOnly(entry, {"contact", "title", "lines", "next", "factors", "shown"});
        // The contact and the lines are needed before anything is added. Without them the whole
        // chat is refused, and CheckChats does not see it.
        const Node& contact = entry.Require("contact");
        if (entry.Require("lines").AsList().empty()) entry.Require("lines").RefuseShape("a list of lines");
        Node ids = Node::List(entry.place);
        for (const Node& line : entry.Require("lines").AsList()) {
            m_Report.Guard(line.place, [&] {
                const Node& speech = SpeechOf(line);
                const Words texts = Text(speech, nullptr);
                // Added before the check for pictures, so a line that names an unknown sprite
                // still has its row.
                const std::string id = AddLine(entry, ids, speech, speech.key, texts);
                // The owner's lines get a second text, under an id such as "Intro_party_0". It
                // repeats the line unless "intro" gives another.
                if (IsOwners(line, entry))
                    AddText(line, "Intro_" + id, line.Find("intro") ? Text(line, "intro") : texts);
                for (const std::string& text : texts) {
                    // Every language is looked up, as each text may name a sprite of its own.
                    if (text.find('_') == std::string::npos || m_Catalog.Find(Sprite::kKind, text)) continue;
                    Refuse(line.place, "a chat line with \"_\" is a picture, and there is no sprite \"{}\"", text);
                }
            });
        }
        Row row(entry);
        row.Set("ChatIDS", ids).Set("AttenID", contact).Take("Con", "shown");
        Add("ChatData", row.Take("NextID", "next").Take("InfluenceFactor", "factors"));
        if (entry.Find("title")) AddText(entry, entry.key, Text(entry, "title"));
        // Kept for CheckChats, which needs all sources read. Of two chats with the same key, the
        // first stays.
        m_Chats.emplace(entry.key, &entry);
    }

    void ReadMail(const Node& entry) {
        AllowOnly(entry, {"from", "title", "body"});
        const Node& sender = entry.Require("from");
        Node ids = Node::List(entry.place);
        // A mail is stored as a chat of two lines by the sender, the title before the body. A
        // refused text comes back blank and still makes a line, so the title keeps number 0 and
        // the body number 1.
        for (const char* part : {"title", "body"}) AddLine(entry, ids, entry, sender.AsText(), Text(entry, part));
        Add("ChatData", Row(entry).Set("ChatIDS", ids).Set("AttenID", sender));
    }

    void ReadRole(const Node& entry) {
        AllowOnly(entry, {"name", "portrait"});
        // The phone asks for "m" + the name's id in one place, and for "m" + the role's id in lower case in another.
        const std::string nameId = Lowered(entry.key);
        const Words name = Text(entry, "name");
        Add("RoleData", Row(entry).Set("NameID", nameId).Take("ImgID", "portrait"));
        // The role "Anna" gets its name under "anna" here and under "manna" below.
        AddText(entry, nameId, name);
        AddText(entry, "m" + nameId, name);
    }

    void ReadItem(const Node& entry) {
        AllowOnly(entry, {"name", "about", "hint", "icon", "type", "picture", "parts", "makes"});
        const Node* typeName = entry.Find("type");
        // The type's name is compiled to the number of its ItemType; an item without a type gets
        // 0.
        const int type = typeName ? FieldCompiler{m_Catalog}.Compile(*typeName, TypeOf<ItemType>()).AsInt() : 0;
        const Words name = Text(entry, "name");

        Row row(entry);
        // "Dis" takes the name in the second of Languages(), while the texts below hold it in all
        // of them.
        row.Set("Name", entry.key).Set("Type", std::to_string(type)).Set("Dis", name[1]);
        // The item's own key stands as the picture's name unless "icon" gives one, so Set must
        // come before Take.
        row.Set("PicName", entry.key).Take("PicName", "icon").Take("BigPicName", "picture");
        Add("BagItem", row.Take("NeedChildItem", "parts").Take("CompoundName", "makes"));
        AddText(entry, entry.key, name);
        Add("Describe", Row(entry).SetTexts(Languages(), Text(entry, "about")));
        Add("Itemtips", Row(entry).SetTexts(Languages(), Text(entry, "hint")));

        // Checked after the rows are added, so that an item refused here can still be found by
        // whatever names it.
        if (ItemType(type) == ItemType::Tip) entry.Require("picture");
        if (ItemType(type) == ItemType::Combi) {
            entry.Require("parts");
            entry.Require("makes");
        }
    }

    /// A card of the clue board. The kinds differ in their table and in what they are made from.
    void AddCard(const Node& entry, const std::string& table, const std::string& nameColumn, bool isCompound) {
        Words keys = {"title", "text", "picture", "chat"};
        if (isCompound) keys.emplace_back("from");
        AllowOnly(entry, keys);

        const Words title = Text(entry, "title");
        Row row(entry);
        // The row's language columns hold the text of the card. Its title goes to LanguageText
        // under the card's key, and in the second language alone into the name column.
        row.SetTexts(Languages(), Text(entry, "text")).Set(nameColumn, title[1]);
        row.Take("PicName", "picture").Take("EndChat", "chat");
        Add(table, isCompound ? row.Take("Compound", "from") : row);
        AddText(entry, entry.key, title);
        // Required last for the same reason as in ReadItem: the rows are in place before a
        // refusal.
        entry.Require("picture");
        if (isCompound) entry.Require("from");
    }

    static void RequireChapterId(const Node& entry) {
        // "1_12" passes; "1_2_3" and "a_1" do not.
        const Words parts = Split(entry.key, '_');
        if (parts.size() != 2 || !ParseNumber(parts[0]) || !ParseNumber(parts[1])) {
            Refuse(entry.place, "\"{}\" must be the chapter, \"_\" and a number", entry.key);
        }
    }

    void ReadClue(const Node& entry) {
        AddCard(entry, "ClueData", "ClueName", false);
        RequireChapterId(entry);
    }

    void ReadInference(const Node& entry) {
        AddCard(entry, "InferenceData", "InName", true);
        RequireChapterId(entry);
    }

    void ReadResult(const Node& entry) {
        AddCard(entry, "ResultData", "ResultName", true);
        // "R2001" is the result of chapter 2. The test for "R" comes first and also fails for an
        // empty key, which keeps substr from starting past its end.
        if (!entry.key.starts_with('R') || !entry.key.ends_with("001") || !ParseNumber(entry.key.substr(1))) {
            Refuse(entry.place, "\"{}\" must be \"R\", the chapter and \"001\"", entry.key);
        }
    }

    void ReadHint(const Node& entry) {
        AllowOnly(entry, {"text", "until", "picture", "closes"});
        Add("TipConfig", Row(entry).Take("PicName", "picture").TakeJoined("Condition", "until"));
        // These columns are matched with Languages() by position, so a change in either order
        // would put texts under the wrong language.
        Add("Tipsword",
            Row(entry).SetTexts({"TextCN", "TextEN", "TextDE", "TextRU", "TextFR", "TextJP", "TextKO", "TextCNT"},
                                Text(entry, "text")));
        // A hint that closes no others gets no row in this table.
        if (entry.Find("closes")) Add("NeedSkipTip", Row(entry).TakeJoined("CloseTips", "closes"));
        RequireChapterId(entry);
    }

    void ReadRows(const Node& table) {
        // The entry's key names the table, and its rows go in as written, with no ID added.
        for (const Node& row : table.AsList()) m_Report.Guard(row.place, [&] { m_Tables.Add(table.key, row); });
    }

    const Catalog& m_Catalog;
    Tables& m_Tables;
    Report& m_Report;
    Proofreader m_Proofreader;
    std::string_view m_Section;
    // Filled by ReadChat across all sources; the pointers lead into their YAML.
    std::map<std::string, const Node*> m_Chats;
};

}  // namespace

void AddStoryRows(std::span<const Source> sources, const Catalog& catalog, Tables& tables, Report& report) {
    // The proofreader is built from all sources before the first of them is read.
    StoryReader reader(catalog, tables, report, Proofreader::Read(sources, report));
    for (const Source& source : sources) reader.Read(source);
    reader.CheckChats();
}

}  // namespace Quenby::Pack
