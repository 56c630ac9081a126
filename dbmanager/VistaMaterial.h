#pragma once
// The editor of the "Materiales y productos" page: a material described by
// its properties (thickness, conductivity, density, specific heat) or by
// its thermal resistance alone, with its vapour factor and its picture.
// It fills the page from the material's attributes by name and writes the
// page back through the material's setters, which keep the ranges and
// defaults.  Made for each request; the state lives in the page.
#include <string>

#include "core/Vista.h"

class Material;
class TforGestorBD;

class VistaMaterial : public Vista {
 public:
  // The material and the window (neither owned).
  VistaMaterial(Material* material, TforGestorBD* formulario);

  // Page into material; the callers show the page again afterwards.
  bool aceptar() override;
  // Controls enabled for the material and the chosen kind; the picture
  // named in the path edit.
  void actualizarFormulario() override;
  // Material into page.
  int mostrar() override;
  void rellenar() override {}

  // The text an empty edit of an attribute stands for on acceptance.
  static std::string textoPorDefecto(const std::string& atributo);

 private:
  // The four property edits, each with its attribute.
  void aceptarPropiedades();
  // cambioDeTipo: the material was by properties until this acceptance.
  void aceptarResistencia(bool cambioDeTipo);

  Material* material;
  TforGestorBD* formulario;
};
