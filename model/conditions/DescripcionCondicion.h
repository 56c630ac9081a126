#pragma once
// A gain-split description (type code 38): how one internal gain of the
// occupants ("Ocupación") or of equipment ("Equipo") divides into a latent
// and a sensible part, and the sensible part into a convective and a
// radiant part.  All descriptions live in the one list
// bdDescripcionCondicion, loaded from the user file "FueInt.lib" of the
// library folder, written back to it when the user changed one, and
// written into every project file and engine input as
// DESCRIPTION-CONDICTION records (the engine does not read them).
#include "core/Campos.h"
#include "core/Contenedor.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class DescripcionCondicion : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 38;

  explicit DescripcionCondicion(const std::string& nombre);

  static void registrar();

  // By name from the table kCampos: "Nombre", "Tipo", the four fractions
  // ("0.00"; set checked from 0 to 100, default 0; setting the convective
  // or the radiant part makes the sensible part their sum), "Modificado".
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The gain kind and its split in per cent.
  const std::string& dameTipoGanancia() const { return tipoGanancia_; }
  float dameFraccionLatente() const { return latente_; }
  float dameFraccionSensible() const { return sensible_; }
  float dameFraccionConvectiva() const { return convectiva_; }
  float dameFraccionRadiante() const { return radiante_; }
  bool dameModificado() const { return modificado_; }
  // The type and the four fractions as they come.
  void copiarAtributosDe(ObjetoBase* origen) override;

  void leerBDL(LeerBDL* lector) override;
  // The DESCRIPTION-CONDICTION record.
  void escribirBDL(std::ostream& fichero) override;

 private:
  static const campos::Tabla kCampos;
  std::string tipoGanancia_ = "Ocupación";
  float latente_ = 0;
  float sensible_ = 0;
  float convectiva_ = 0;
  float radiante_ = 0;
  bool modificado_ = false;
};

class bdDescripcionCondicion : public Contenedor {
 public:
  static bdDescripcionCondicion* dameInstancia();
  static void liberarInstancia();
  ~bdDescripcionCondicion() override;

  // Takes out and deletes every description.
  void vaciar();
  // Loads "FueInt.lib" of the library folder (nothing when it is missing).
  void leerLibreria();
  // Writes "FueInt.lib": a "$" line, then every record (nothing when it
  // cannot be written).
  void guardarLibreria();
  // Every DESCRIPTION-CONDICTION record of a project: a description of the
  // same name is replaced.
  void leerBDL(LeerBDL* lector) override;
  // Every record, in list order.
  void escribirBDL(std::ostream& fichero) override;
  // Null is ignored.
  void quitarHijo(ObjetoBase* hijo) override;
  // The names of the descriptions whose "Tipo" is the text.
  void dameNombresPorTipo(std::vector<std::string>& lista, const std::string& tipo);

 private:
  bdDescripcionCondicion();
  // Reads the records of the reader; replacing: a description of the same
  // name is deleted first.
  void leerRegistros(LeerBDL& lector, bool reemplazar);
};
