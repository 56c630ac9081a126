#pragma once
// The element of a unique code, as the 3D view's records name theirs: a
// floor, space, wall or window of the building (a window also by the code
// of one of its shading devices), a fixed or building shade, an auxiliary
// line or polyline.  Null when none has it (code 0 included).
class ObjetoBase;

ObjetoBase* buscarElemento(int codigo);
