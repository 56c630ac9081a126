#pragma once
// The two HVAC files: the equipment database "BDTablasyEquipos.xml" of the
// library folder, read into the standard lists (kind 0), and the project's
// systems file (root "Definicion_Sistema"), written from the program lists
// (kind 3) and read back into them.
//
// Both share one layout: the document element, a group element (its first
// child element), and containers under it known by their "nombre":
// "FactoresDeCorreccion", "Equipos", "UnidadesTerminales", "DemandasACS",
// "TiposEnergia" (database only) and "Sistemas" (project only), each
// holding one element per item, named by the item's class.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

class DocumentoXML;
class bdLibreria;

namespace hvac {

// An item element of the files: its tag, type code and the base of the
// automatic name it is made under before it takes its own.
struct ElementoFichero {
  const char* contenedor;
  const char* etiqueta;
  std::uint8_t tipo;
  const char* base;
};
extern const std::vector<ElementoFichero> kElementosFichero;
// The item of that container and tag; null when there is none.
const ElementoFichero* elementoFichero(const std::string& contenedor, const std::string& etiqueta);

struct LecturaHVAC {
  bool leido = false;  // false: nothing was read (see error)
  bool falta = false;  // the file is not there (nothing to tell the user)
  // Why the file was not read: it is missing, it is no regular file or too
  // large, it is not well-formed (the parser's reason and line), a value of
  // it is refused (one line per fault: file and line, item, key, why), or
  // the lists were already filled.
  std::string error;
  // One line per element passed over (unknown container or tag, a factor
  // without its kind or number of variables), naming the file and line:
  // "<file>, línea <n>: se omite el elemento <tag> "<name>" de <container>".
  std::vector<std::string> omitidos;
  // One line per value read that lies outside a building's plant
  // (ValoresHabituales.h), naming the file and line, the item and key:
  // "<file>, línea <n>: EQ_Caldera "<name>", capNom = 24000 kW, fuera de lo
  // habitual en un edificio (de 1 a 10000 kW)".
  std::vector<std::string> inusuales;
};

// Reads the file into the lists of kind `tipoLista`: 0, the equipment
// database; 3, a project's systems file.  Nothing is read when the
// correction-factor list of that kind already has items, or when the file
// is missing, not well-formed or nested deeper than 32 levels.  Items are
// appended in document order.  A value that begins as a number must be a
// plain decimal (or a ";"-list of them) within +-1e15, a value element
// must be one its item's class knows, no setter may refuse a value, no two
// items of one list may share a name, and what an item names of another
// (a factor, an equipment, a tank, a terminal unit, a demand, a daily
// profile) must be there: otherwise the file is refused whole and the lists
// are left as they were.
LecturaHVAC leerFicheroHVAC(const std::string& ruta, std::uint8_t tipoLista);

// What a read file's user is told of the elements the read passed over: a
// line naming the file and one line per element (at most 20); empty when
// the file was not read or nothing was passed over.
std::string avisoOmitidos(const LecturaHVAC& lectura, const std::string& ruta);
// What the user is told of the values outside a building's plant: a line
// naming the file, one line per value (at most 20); empty when the file was
// not read or no value is such.
std::string avisoInusuales(const LecturaHVAC& lectura, const std::string& ruta);

// Writes the project's systems file of the program lists: "Definicion_Sistema",
// "Edificio" named after the project, its five containers with their items
// in list order.  False, with the reason, when it cannot be written.
bool escribirFicheroSistemas(const std::string& ruta, const std::string& nombreProyecto,
                             std::string* error = nullptr);

// Every item's element of the list, in list order, appended under the
// container (whether the item's writer puts its element first or last).
void escribirItems(DocumentoXML& documento, pugi::xml_node contenedor, bdLibreria* lista);

}  // namespace hvac
