#pragma once

#include "pack/Catalog.h"

namespace Quenby::Pack {

/// The columns of a text, in the order in which texts are written.
const Words& Languages();

/// The rows of the game's tables, gathered from any number of files.
class Tables {
public:
    Tables(Catalog& catalog, Report& report) : m_Catalog(catalog), m_Report(report) {}

    /// `row` is a map of the table's columns. Refuses another column, and a key that is taken.
    void Add(const std::string& table, Node row);
    /// Once all rows and resources are declared: checks what the rows name, and declares each table as a text asset.
    void Finish();

private:
    void CheckPortraits() const;
    Value CompileRow(const Node& row, const Node& table) const;
    Value CompileCell(const Node& cell, const Node& type) const;

    Catalog& m_Catalog;
    Report& m_Report;
    std::map<std::string, std::vector<Node>> m_Rows;
};

}  // namespace Quenby::Pack
