#pragma once
// The OBJ statements as a table: what each keyword means to the importer.
#include <string_view>

enum class ObjStatement {
    Position,     // v
    TexCoord,     // vt
    Normal,       // vn
    Face,         // f
    Ignored,      // names, groups, smoothing, materials and other display settings
    PointOrLine,  // p, l: nothing a triangle mesh can hold
    FreeForm,     // curves and surfaces
    Unknown,
};

ObjStatement statementFor(std::string_view keyword);
