#pragma once
// The library hand-off between Vatro and Tesmo: Vatro starts Tesmo on the
// project's library file with this variable set to "1" in Tesmo's
// environment, and Tesmo opens the file in the mode of the hand-off (one
// window, "Volver a VATRO"); a user's own `tesmo file.bdc` opens it as
// "Abrir" does.
namespace entregaLibreria {

inline constexpr const char* kVariable = "VATRO_TESMO_ENTREGA";

}  // namespace entregaLibreria
