#pragma once
// Fields of an HVAC item described by a table (equipment kinds, terminal
// units): each field's attribute key, kind, getter pattern, range and
// fallback, possibly taken from another field; and the rows of its report
// section.  ValoresHVAC holds the values of one item and does, once, what
// every described kind repeats: the attributes by key, the texts of its XML
// children and of its report rows.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ObjetoBase;
namespace plataforma {
class InformePDF;
}

struct CampoHVAC {
  enum class Tipo : std::uint8_t { Real, Factor, Texto, Logico };
  const char* clave = nullptr;
  Tipo tipo = Tipo::Real;
  // Real: the getter's decimals (-1: the 15-digit general form); Factor:
  // the slot.
  int decimales = 2;
  float minimo = 0.0f;
  float maximo = 1e16f;
  // The value must lie above `minimo`, not at it: a capacity, a
  // consumption or an efficiency by which the systems engine divides.
  bool minimoAbierto = false;
  // Value after construction (Real), "True" when not zero (Logico).
  double inicial = 0.0;
  // Fallback of the setter: defecto, or defecto times the current value of
  // field `base` (its index) when base >= 0.
  double defecto = 0.0;
  int base = -1;
  // The setter of a factor name removes its double quotes.
  bool quitaComillas = true;
  // The XML child, when it is not the key.
  const char* elemento = nullptr;
  const char* texto = nullptr;  // Texto: the value after construction
  // The upper bound is the current value of field `maximoDe` (its index).
  int maximoDe = -1;
  // A field that no key reaches (only the report shows it).
  bool sinClave = false;
};

struct FilaHVAC {
  enum class Tipo : std::uint8_t { Tabla, Propiedad, Regla };
  Tipo tipo = Tipo::Tabla;
  // The caption's lines; the first goes with the value, the others alone in
  // rows of height factor `altura`.
  std::vector<const char*> lineas;
  // A field key, or a name the item answers itself ("@nombre", ...).
  const char* valor = nullptr;
  float altura = 0.75f;
};

class ValoresHVAC {
 public:
  // ranuras: the item's factor-name slots (null when it has none).
  ValoresHVAC(const std::vector<CampoHVAC>& campos, std::vector<std::string>* ranuras);
  ValoresHVAC(const ValoresHVAC&) = delete;
  ValoresHVAC& operator=(const ValoresHVAC&) = delete;

  // The field a key reaches, or null.
  const CampoHVAC* campo(const std::string& clave) const;
  // Getter text (false, untouched, for a key that reaches no field).
  bool dameTexto(const std::string& clave, std::string& valor) const;
  bool dameReal(const std::string& clave, float& valor) const;
  // Sets the field from text through the owner's conversions; false for a
  // key that reaches no field.
  bool ponTexto(ObjetoBase& dueno, const std::string& clave, const std::string& texto);
  // The XML text: numbers in the 15-digit general form with a point, names
  // between double quotes, "True"/"False".
  std::string textoXML(const std::string& clave) const;
  // The report text: numbers "0.00" (regional separator), names as stored,
  // "SI"/"NO".
  std::string textoInforme(const std::string& clave) const;
  // Takes every value of another item of the same table (not the slots).
  void copiarDe(const ValoresHVAC& otro);

 private:
  int indice(const std::string& clave) const;
  const std::vector<CampoHVAC>& campos_;
  std::vector<std::string>* ranuras_;
  std::vector<float> reales_;
  std::vector<std::string> textos_;
  std::vector<bool> logicos_;
};

namespace hvac {

// Builders of the tables' entries.
namespace campos {
inline CampoHVAC real(const char* clave, int decimales, float minimo, float maximo, double inicial,
                 double defecto, int base = -1, const char* elemento = nullptr) {
  CampoHVAC c{};
  c.clave = clave;
  c.tipo = CampoHVAC::Tipo::Real;
  c.decimales = decimales;
  c.minimo = minimo;
  c.maximo = maximo;
  c.inicial = inicial;
  c.defecto = defecto;
  c.base = base;
  c.elemento = elemento;
  return c;
}

// The field's value must lie above its minimum (a divisor).
inline CampoHVAC sobreMinimo(CampoHVAC c) {
  c.minimoAbierto = true;
  return c;
}

// The field's upper bound is the current value of field `campo` (its
// index): a sensible capacity is never above the total one.
inline CampoHVAC hastaCampo(CampoHVAC c, int campo) {
  c.maximoDe = campo;
  return c;
}

inline CampoHVAC factor(const char* clave, int ranura, bool quitaComillas) {
  CampoHVAC c{};
  c.clave = clave;
  c.tipo = CampoHVAC::Tipo::Factor;
  c.decimales = ranura;
  c.quitaComillas = quitaComillas;
  return c;
}

inline CampoHVAC texto(const char* clave, const char* inicial) {
  CampoHVAC c{};
  c.clave = clave;
  c.tipo = CampoHVAC::Tipo::Texto;
  c.texto = inicial;
  return c;
}

inline CampoHVAC logico(const char* clave, bool inicial) {
  CampoHVAC c{};
  c.clave = clave;
  c.tipo = CampoHVAC::Tipo::Logico;
  c.inicial = inicial ? 1.0 : 0.0;
  return c;
}

inline FilaHVAC tabla(const char* titulo, const char* valor) { return {FilaHVAC::Tipo::Tabla, {titulo}, valor}; }
inline FilaHVAC tabla(std::vector<const char*> lineas, const char* valor) {
  return {FilaHVAC::Tipo::Tabla, std::move(lineas), valor};
}
inline FilaHVAC prop(std::vector<const char*> lineas, const char* valor, float altura = 0.75f) {
  return {FilaHVAC::Tipo::Propiedad, std::move(lineas), valor, altura};
}
inline FilaHVAC regla() { return {FilaHVAC::Tipo::Regla, {}, nullptr}; }
}  // namespace campos

// The report rows, then one line down; `valor` gives each row's value text.
void escribirFilas(plataforma::InformePDF& documento, const std::vector<FilaHVAC>& filas,
                   const std::function<std::string(const std::string&)>& valor);
}  // namespace hvac
