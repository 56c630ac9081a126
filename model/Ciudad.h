#pragma once
// The locality database, with one current locality at a time.
//
// This is the least the building needs of it: the current locality's name
// and the answers of a database that holds no locality record (no current
// record: the reals give -1000, the other queries leave their outputs as
// they were).  The full database with its files replaces it.
#include <array>
#include <string>
#include <vector>

class Ciudad {
 public:
  // The mark of the reals when no locality is current.
  static constexpr float kSinLocalidad = -1000.0f;

  static Ciudad* dameInstancia();
  // Deletes the database; a later dameInstancia makes a new one.
  static void liberar();

  // "Ciudad": the current locality becomes the value.
  void ponAtributo(const std::string& nombre, const std::string& valor);
  // "Ciudad": the current locality's name; other names: the current
  // record's text ("Zona", "Fichero", "Cod Zona"), untouched without one.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) const;
  // "Latitud", "Altitud", "LongitudRef" of the current record; -1000
  // without one.
  void dameAtributoReal(const std::string& nombre, float& valor) const;
  // "Meses", "Codigo region murvane", "Codigo ciudad murvane" of the
  // current record; untouched without one.
  void dameAtributoEntero(const std::string& nombre, int& valor) const;
  // "Meses calefacción" / "Meses refrigeración": 1 for a month of that
  // regime, else 0; untouched without a current record.
  void dameMeses(const std::string& nombre, std::array<float, 12>& meses) const;
  // The current record's flag is "P"; false without one.
  bool esPeninsular() const;
  // Appends every locality name in database order.
  void listarCiudades(std::vector<std::string>& lista) const;

 private:
  Ciudad() = default;
  std::string actual_;
  static Ciudad* instancia_;
};
