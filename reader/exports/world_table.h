#pragma once

#include "reader/exports/json_export.h"
#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// A world of the table: the cell, the number of its star (from 1), the
// orbit that holds it (a habitable moon's orbit for a moon), and the copy
// the table is made for.
struct WorldPlace {
    const Cell& cell;
    int star;
    const Orbit& orbit;
    Disclosure disclosure;
};

// A column of the world table. Its label heads the CSV and the atlas page's
// table alike; its value is the field's text (the page groups the
// thousands of a figure's); a column with a sort key sorts by that number,
// the others by their text.
struct WorldColumn {
    std::string_view name;  // what the atlas page knows the column by
    std::string_view label;
    bool figure;  // a number: right-aligned on the page, thousands grouped
    bool secret;  // not in the players' copy
    std::string (*value)(const WorldPlace& place);
    double (*sortKey)(const WorldPlace& place); // nullptr: sorted by its text
};

// The columns in the order they stand in.
std::span<const WorldColumn> worldColumns();

// The worlds of one run as a table for spreadsheets and for the atlas's
// world search: one row per world (habitable moons included) in the order
// of the run's cells, their stars and orbits. The CSV is RFC 4180: a header
// row, fields quoted where they hold a comma, a quote or a line break,
// lines ended by CR LF; UTF-8. A run that broke off has one more column at
// the end, "Incomplete", saying so in every row. The table is made for one
// copy: the players' copy leaves the secret columns out and shows the
// starports as that copy does.
class WorldTable final : public ReportConsumer {
public:
    explicit WorldTable(Disclosure disclosure = Disclosure::Everything) : disclosure_(disclosure) { }

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

    void writeCsv(std::ostream& out) const;

    // The table for the atlas page, column by column (a column's values lie
    // together, which packs far smaller than row by row):
    // {"columns":[{"name":..,"label":..,"figure":..,"sorted":..},..],
    // "cells":[[x,y,z,rows],..],"star":[..],"orbit":[..],"moon":[..],
    // "values":{column:[..],..},"sortKeys":{column:[..],..}}.
    // The cells are those of the rows in turn, each with how many rows in a
    // row are its; star, orbit and moon give each row's world's place (the
    // star's and the orbit's places in their lists, from 0, and whether the
    // world is a habitable moon). Each shown column has its rows' texts in
    // "values", and in "sortKeys" their keys if it sorts by a key, but for
    // the cell column, which the page writes and sorts from the rows' cells;
    // the name column's texts are the worlds' places after their system's
    // name (" II", " B IIIa").
    void writeJson(JsonWriter& json) const;

private:
    struct Row {
        Coordinates cell;
        std::size_t star = 0;  // in the system's stars
        std::size_t orbit = 0; // in the star's orbits
        bool moon = false;
        std::size_t systemNameLength = 0; // the start of the world's name that is its system's
        std::vector<std::string> values;   // one per column
        std::vector<double> sortKeys;      // one per column that has a sort key
    };
    Disclosure disclosure_;
    std::vector<Row> rows_;
    bool complete_ = true; // false for a run that broke off without its closing line
};

} // namespace orvandel::reader
