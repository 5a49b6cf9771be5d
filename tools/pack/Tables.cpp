/*
 * Gathers the rows of each table and writes every table of the schema as one JSON text. Add checks
 * a row's columns and declares its key at once, but what the cells name is checked only in Finish,
 * so a row may name something that is declared after it. Finish must therefore come last: a row
 * added later would not reach the texts. It compiles the tables in parallel and then declares
 * their assets one by one.
 */
#include "pack/Tables.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/io/Json.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

Words KeysOf(const Node& map) {
    Words keys;
    for (const Node& entry : map.Entries()) keys.push_back(entry.key);
    return keys;
}

}  // namespace

const Words& Languages() {
    static const Words languages = {"Ch", "En", "Ge", "Ru", "Fr", "Ja", "Rok", "Cht"};
    return languages;
}

void Tables::Add(const std::string& table, Node row) {
    const Node* schema = Schema("tables").Find(table);
    if (!schema) Refuse(row.place, "there is no table \"{}\"{}", table, Suggestion(table, KeysOf(Schema("tables"))));

    Words columns = KeysOf(schema->Require("columns"));
    if (schema->Find("languages")) columns.insert(columns.end(), Languages().begin(), Languages().end());
    row.AllowOnly(columns);
    // Done before the row is moved away below, since both the key and the place are read from it.
    if (const Node* key = schema->Find("key")) m_Catalog.DeclareRow(table, row.Require(key->text).AsText(), row.place);
    m_Rows[table].push_back(std::move(row));
}

Value Tables::CompileCell(const Node& cell, const Node& type) const {
    if (type.IsList()) {
        Value::Array elements;
        // The one item of a list type is the type of its elements, so a cell [3, 5] of type [int]
        // becomes the numbers 3 and 5, and lists may nest.
        for (const Node& item : cell.SpeltOut()) elements.push_back(CompileCell(item, type.items[0]));
        return elements;
    }
    if (type.text == "int") return cell.IsNull() ? 0 : cell.AsInteger();
    // Any type but "int" and "text" is itself the kind of name that the catalog looks up.
    if (type.text != "text") m_Catalog.CheckName(type.text, cell);
    return cell.AsText();
}

Value Tables::CompileRow(const Node& row, const Node& table) const {
    const Node empty{.place = row.place};
    Value::Members members;
    for (const Node& column : table.Require("columns").items) {
        // A column that the row leaves out is compiled as an empty cell: an int becomes 0.
        const Node* cell = row.Find(column.key);
        m_Report.Guard(row.place, [&] { members.emplace_back(column.key, CompileCell(cell ? *cell : empty, column)); });
    }
    if (table.Find("languages")) {
        m_Report.Guard(row.place, [&] {
            // Unlike a column, a language may not be left out.
            for (const std::string& language : Languages())
                members.emplace_back(language, row.Require(language).AsText());
        });
    }
    return members;
}

/// The dialogue window shows the sprite that is named after the role's portrait and the line's face.
void Tables::CheckPortraits() const {
    const auto cell = [](const Node& row, const char* column) {
        return row.Find(column) ? row.Find(column)->text : "";
    };
    std::map<std::string, std::string> portraits;
    for (const Node& role : m_Rows.at("RoleData")) portraits[cell(role, "ID")] = cell(role, "ImgID");
    for (const Node& line : m_Rows.at("ChatTexts")) {
        // A role without a row yields an empty portrait here, and its lines are skipped like those
        // of a role without a picture.
        const std::string& portrait = portraits[cell(line, "RoleID")];
        if (portrait.empty()) continue;
        // Portrait "Guard" with face "2" needs the sprite "Guard_2".
        const Node sprite = Node::Scalar(portrait + "_" + cell(line, "FaceType"), line.place);
        m_Report.Guard(line.place, [&] { m_Catalog.CheckName("sprite", sprite); });
    }
}

void Tables::Finish() {
    const auto& tables = Schema("tables").items;
    std::vector<std::string> texts(tables.size());
    // Gives tables without rows an empty list, so that the lookups with at() succeed and the
    // parallel loop never inserts into the map.
    for (const Node& table : tables) m_Rows.try_emplace(table.key);
    CheckPortraits();
    ParallelFor(tables.size(), [&](std::size_t index) {
        const Node& table = tables[index];
        std::vector<Node>& rows = m_Rows.at(table.key);
        if (table.Find("sorted")) {
            const std::string& key = table.Require("key").text;
            std::ranges::sort(rows, NaturalLess, [&key](const Node& row) { return row.Require(key).text; });
        }
        Value::Array compiled;
        for (const Node& row : rows) compiled.push_back(CompileRow(row, table));
        // Each index writes only its own slot, so the texts need no lock.
        texts[index] = WriteJson(Value::Members{{table.Require("root").text, std::move(compiled)}});
    });

    const Source home{fmt::format("{}/tables", kCommonFolder)};
    for (std::size_t index = 0; index < tables.size(); ++index) {
        m_Report.Guard(tables[index].place, [&] {
            Asset& asset = m_Catalog.Declare(TextAsset::kKind, tables[index].key, home, tables[index].place);
            asset.bundle = kTableBundle;
            asset.payload = std::move(texts[index]);
        });
    }
}

}  // namespace Quenby::Pack
