#pragma once
// An equipment kind described by a table: its fields (CamposHVAC.h), the
// order of its XML children and of its reader, where its element goes, and
// its report rows.  Every kind of equipment but the base is one table
// (TiposEquipo.cpp) and a thin class; a kind adds only what is its own.
//
// Conventions every kind keeps:
//  - numbers are set through actualizarReal with the field's range and
//    fallback, and written into the XML files in the 15-digit general form
//    with a point (the single-precision value widened to double);
//  - factor names and energy names are written between double quotes and
//    read back without them;
//  - "multiplicador" (0 to 100, fallback 1) is the last child of the
//    project form (not of the systems engine's input) and is read back;
//  - a copy into the program list copies every field itself.
#include "hvac/equipment/Equipos.h"
#include "hvac/library/CamposHVAC.h"

#include <cstdint>
#include <string>
#include <vector>

struct DescripcionEquipo {
  std::uint8_t tipo;
  const char* etiqueta;     // the class and element name
  const char* grupo;        // the kind's caption
  int ranuras;              // curve slots
  bool primero;             // the element goes before the parent's children
  const char* energiaFija;  // the energy type that only the report shows
  std::vector<CampoHVAC> campos;
  std::vector<const char*> escritura;  // XML children, by key
  std::vector<const char*> lectura;    // reader's order, by key
  // Report rows; "@nombre", "@grupo", "@energia" (the fixed energy type).
  std::vector<FilaHVAC> informe;
};

class EquipoDescrito : public Equipos {
 public:
  const DescripcionEquipo& dameDescripcion() const { return descripcion; }
  // The field's current number (Real), 0 for another key.
  float dameReal(const std::string& clave) const;

  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                              bool paraMotor) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  std::string copiarAPrograma(ObjetoBase* origen, bool renombrar) override;
  // Fills the equipment from its element: the name, then every child the
  // kind reads (an empty child counts as absent).
  void leerXML(const std::string& nombre, pugi::xml_node elemento);

 protected:
  EquipoDescrito(const std::string& nombre, const DescripcionEquipo& descripcion);
  // Whether the XML child of the key is written (the constant-efficiency
  // equipment leaves out the efficiency of a service it does not give).
  virtual bool escribeCampo(const std::string& clave) const;

 private:
  const DescripcionEquipo& descripcion;
  ValoresHVAC valores;
};
