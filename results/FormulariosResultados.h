#pragma once
// The result forms as the result objects see them.  A result object holds
// the data and decides what to show; its `mostrar` hands itself to the
// installed forms, which show it.  The program installs at start a maker
// of its Qt forms (results/forms/VentanasResultados.h), which makes them
// when they are first asked for; tests install an offscreen set or a
// recording one.  With none installed showing a result does nothing.
#include <functional>

class ResEdificio;
class ResEspacio;
class ResVentana;
class UnionResEspacio;

class FormulariosResultados {
 public:
  // The forms that the results tree's nodes bring up.
  enum class Formulario { edificio, espacio, ventana, blanca };

  virtual ~FormulariosResultados() = default;

  // Brings the form up (the blank backdrop window, for a floor).
  virtual void mostrarFormulario(Formulario formulario) = 0;
  // Fill the form of the result's kind; a group fills the space form.
  virtual void mostrar(ResEdificio& edificio) = 0;
  virtual void mostrar(ResEspacio& espacio) = 0;
  virtual void mostrar(ResVentana& ventana) = 0;
  virtual void mostrar(UnionResEspacio& grupo) = 0;
  // The peak pages of the space form for a run (variable or constant
  // set-point) and the cooling and heating months (0-11).
  virtual void mostrarCargas(ResEspacio& espacio, bool constante, int mesRef, int mesCal) = 0;
  virtual void mostrarCargas(UnionResEspacio& grupo, bool constante, int mesRef, int mesCal) = 0;
  // The group is going away: no form may keep it.
  virtual void olvidarGrupo(const UnionResEspacio* grupo) = 0;
};

// The installed forms; null when none are.  With none installed and a
// maker given (instalarCreadorFormularios), the maker makes and installs
// them first: the program makes its forms when a result is first shown.
FormulariosResultados* formulariosResultados();
// The installed forms, never made here: null when none are installed.
FormulariosResultados* formulariosResultadosHechos();
// Installs f (not owned; null: none).  Returns the one installed before.
FormulariosResultados* instalarFormulariosResultados(FormulariosResultados* f);
// The maker formulariosResultados() calls, once, when no forms are
// installed; it must install them.  An empty one: none.
void instalarCreadorFormularios(std::function<void()> crear);
