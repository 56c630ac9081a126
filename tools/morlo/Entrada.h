#pragma once
// The systems engine's input as morlo reads it: the three folders, the
// energy types, the correction factors (as the HVAC library's curves and
// tables, whose `valor` morlo asks), the daily profiles, the localities, the
// systems with the elements their writers put inside them (equipment,
// terminal units, hot-water demands) and the commands in document order.
//
// Items are kept with the texts of their children; the simulation reads
// the numbers it needs (and aborts when one is missing or no number).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

class FactCorreccion;

namespace morlo {

// The text children of an element, by tag (the first of each tag).
class Campos {
 public:
  void poner(const std::string& clave, const std::string& texto) { valores_.emplace(clave, texto); }
  bool tiene(const std::string& clave) const { return valores_.count(clave) != 0; }
  // The tags of the children, in order.
  std::vector<std::string> claves() const {
    std::vector<std::string> r;
    for (const auto& [k, v] : valores_) r.push_back(k);
    return r;
  }
  // The child's text without its double quotes; empty when there is none.
  std::string texto(const std::string& clave) const;
  // The child's number (decimal point); aborts when the child is missing
  // or holds no finite number.
  double numero(const std::string& clave) const;
  // The same, `siFalta` when the child is missing.
  double numero(const std::string& clave, double siFalta) const;

 private:
  std::map<std::string, std::string> valores_;
};

// An equipment, terminal unit or hot-water demand inside a system: its
// element's tag and "nombre", and its children.
struct Elemento {
  std::string etiqueta;
  std::string nombre;
  Campos campos;
};

struct Sistema {
  std::string etiqueta;  // the kind's tag ("SIS_UNIZONA", ...)
  std::string nombre;
  Campos campos;
  std::vector<Elemento> equipos;   // "EQ_..." elements, document order
  std::vector<Elemento> unidades;  // "UT_..." elements
  std::vector<Elemento> demandas;  // "DemandaACS" elements
};

struct TipoEnergia {
  std::string nombre;
  double precio = 1.0;
  double primaria = 0.0;   // kWh of primary energy per kWh of final energy
  double emisiones = 0.0;  // kg of CO2 per kWh of final energy
};

struct Localidad {
  std::string nombre;
  std::string fichero;
};

struct Orden {
  enum class Tipo { CargarZonas, Simular, EscribirInforme };
  Tipo tipo;
  std::string argumento;  // without its double quotes
};

struct Entrada {
  Entrada();
  ~Entrada();
  Entrada(Entrada&&) noexcept;
  Entrada& operator=(Entrada&&) noexcept;

  std::string carpetaZonas, carpetaMeteo, carpetaSalida;
  std::vector<TipoEnergia> energias;
  std::map<std::string, std::unique_ptr<FactCorreccion>> factores;
  std::map<std::string, std::array<double, 24>> perfiles;
  std::vector<Localidad> localidades;
  std::vector<Orden> ordenes;
  std::vector<Sistema> sistemas;

  // Null when the input has none of that name.
  const TipoEnergia* energia(const std::string& nombre) const;
  const FactCorreccion* factor(const std::string& nombre) const;
  const std::array<double, 24>* perfil(const std::string& nombre) const;
};

// Reads the input document; aborts on what cannot be read (another root, a
// factor or an energy type without valid numbers, a command it does not
// know).
Entrada leerEntrada(const pugi::xml_document& documento);

// The text without any double quote, and without blanks around it.
std::string sinComillas(const std::string& texto);
// A file of a folder of the input: the folder as written (its separators,
// backslashes or slashes, kept), then the name.
std::string enCarpeta(const std::string& carpeta, const std::string& fichero);

}  // namespace morlo
