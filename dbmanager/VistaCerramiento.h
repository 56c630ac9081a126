#pragma once
// The editor of the "Cerramientos y particiones interiores" page: a
// construction's layers in the layer grid (row 0 the header, one row per
// layer, one trailing empty row), the layer operations over working lists
// of material names and thickness texts, the section strip (one picture
// per layer, 300 pixels per metre) and the thermal transmittance of the
// layers shown.  The construction changes only on acceptance.  One per
// database window.
#include <QPointer>

#include <string>
#include <vector>

#include "core/Vista.h"

class Layers;
class QLabel;
class Material;
class TforGestorBD;
class bdMateriales;

class VistaCerramiento : public Vista {
 public:
  // Grid columns.
  enum Columna { kNumero, kMaterial, kEspesor, kConductividad, kDensidad, kCalor, kResistencia };
  // Pixels of the section strip per metre of layer.
  static constexpr int kPixelesPorMetro = 300;
  // The width a layer given by its resistance takes in the strip.
  static constexpr const char* kAnchoResistencia = "0.05";

  explicit VistaCerramiento(TforGestorBD* formulario);
  ~VistaCerramiento() override;
  VistaCerramiento(const VistaCerramiento&) = delete;
  VistaCerramiento& operator=(const VistaCerramiento&) = delete;

  void ponObjeto(Layers* construccion) { this->construccion = construccion; }
  void ponBaseMateriales(bdMateriales* lista) { materiales = lista; }

  // Construction into page (working lists, grid, strip).
  int mostrar() override;
  void rellenar() override {}
  // Working lists into the construction; refused (nothing written) when no
  // layer is given by its properties.
  bool aceptar() override;
  // Locks a library construction; the materials of the chosen group; the
  // thickness edit for the chosen material.
  void actualizarFormulario() override;

  // Layer operations on the selected grid row and the material chosen.
  void anadirCapa();
  void cambiarCapa();
  void eliminarCapa();
  void subirCapa();
  void bajarCapa();
  // A grid row naming a material of the list: its group and name chosen in
  // the combos; false for none.
  bool seleccionarCapa(const std::string& nombre);
  // U of the layers the grid shows (their thicknesses as shown, their
  // materials' conductivity or resistance) with the two surface
  // resistances, formatted "0.00" into the page's U field: "--" when a
  // layer's material is missing or its conductivity is 0.
  void calcularU();
  // The same as a number; false when it cannot be formed.
  bool calcularU(double& u) const;

  // At least one layer is of a material given by its properties (a
  // construction of resistances alone has no mass); the message otherwise.
  bool validarCapas() const;

  const std::vector<std::string>& dameNombresMateriales() const { return nombresMateriales; }
  const std::vector<std::string>& dameEspesores() const { return espesores; }
  int dameNumeroDibujos() const { return static_cast<int>(dibujos.size()); }

 private:
  Material* material(const std::string& nombre) const;
  Material* materialElegido() const;
  // The thickness typed for the material, within the material's limits
  // (its own thickness, after the range message, outside them).
  // The thickness typed for a layer of m when its limits admit it (false
  // after the message).
  bool espesorAdmitido(Material& m, float& espesor) const;
  void rellenarRejilla();
  void dibujarCapas();
  void borrarDibujo();
  void vaciarListas();
  void refrescar();
  void habilitarEspesor();
  std::string texto(int fila, int columna) const;
  void ponTexto(int fila, int columna, const std::string& texto);

  Layers* construccion = nullptr;
  TforGestorBD* formulario;
  bdMateriales* materiales = nullptr;
  std::vector<std::string> espesores;
  std::vector<std::string> nombresMateriales;
  // The strip's pictures (the window may have freed them first).
  std::vector<QPointer<QLabel>> dibujos;
};
