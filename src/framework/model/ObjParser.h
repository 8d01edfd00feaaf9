#pragma once

#include "framework/core/CString.h"

namespace QLX {

class Model;

/// Reads the positions, normals, texture coordinates and faces of OBJ text, and ignores the rest.
/// Positions are flipped in y and texture coordinates in v, since both point down here.
class ObjParser {
public:
    /// Replaces the model, final geometry included. A face that names what the text never defines
    /// is dropped.
    static void Parse(const CString<wchar_t>& text, Model& model);
};

}  // namespace QLX
