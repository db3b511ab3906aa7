/*
 * Maps an OBJ keyword to what the importer does with it, by a linear search of a fixed table.
 * statementFor compares the whole keyword, so spelling and case must match exactly. Keywords not
 * in the table come back as Unknown, which the reader treats as an error rather than passing over.
 */
#include "obj_statements.h"

#include <array>
#include <utility>

namespace {

using Row = std::pair<std::string_view, ObjStatement>;

// Each keyword appears once, so the order of rows does not change any result. The array's size is
// deduced from the rows.
constexpr std::array statements = {
    Row{"v", ObjStatement::Position},      Row{"vt", ObjStatement::TexCoord},
    Row{"vn", ObjStatement::Normal},       Row{"f", ObjStatement::Face},
    Row{"fo", ObjStatement::Face},  // the old spelling of f
    Row{"o", ObjStatement::Ignored},       Row{"g", ObjStatement::Ignored},
    Row{"s", ObjStatement::Ignored},       Row{"mg", ObjStatement::FreeForm},
    Row{"usemtl", ObjStatement::Ignored},  Row{"mtllib", ObjStatement::Ignored},
    Row{"usemap", ObjStatement::Ignored},  Row{"maplib", ObjStatement::Ignored},
    Row{"bevel", ObjStatement::Ignored},   Row{"c_interp", ObjStatement::Ignored},
    Row{"d_interp", ObjStatement::Ignored}, Row{"lod", ObjStatement::Ignored},
    Row{"shadow_obj", ObjStatement::Ignored}, Row{"trace_obj", ObjStatement::Ignored},
    Row{"p", ObjStatement::PointOrLine},   Row{"l", ObjStatement::PointOrLine},
    Row{"vp", ObjStatement::FreeForm},     Row{"cstype", ObjStatement::FreeForm},
    Row{"deg", ObjStatement::FreeForm},    Row{"bmat", ObjStatement::FreeForm},
    Row{"step", ObjStatement::FreeForm},   Row{"curv", ObjStatement::FreeForm},
    Row{"curv2", ObjStatement::FreeForm},  Row{"surf", ObjStatement::FreeForm},
    Row{"parm", ObjStatement::FreeForm},   Row{"trim", ObjStatement::FreeForm},
    Row{"hole", ObjStatement::FreeForm},   Row{"scrv", ObjStatement::FreeForm},
    Row{"sp", ObjStatement::FreeForm},     Row{"end", ObjStatement::FreeForm},
    Row{"con", ObjStatement::FreeForm},    Row{"ctech", ObjStatement::FreeForm},
    Row{"stech", ObjStatement::FreeForm},
};

}  // namespace

ObjStatement statementFor(std::string_view keyword)
{
    // A match must be exact and whole: "V" or "vertex" falls through to Unknown.
    for (const Row& row : statements)
        if (row.first == keyword)
            return row.second;
    // The reader never asks for an empty keyword, since it returns early on a statement with no
    // words.
    return ObjStatement::Unknown;
}
