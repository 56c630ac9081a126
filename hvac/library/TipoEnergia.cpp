#include "hvac/library/TipoEnergia.h"

#include "hvac/library/TextosHVAC.h"

namespace {

const char* const kMagnitudes[] = {"precioEnergia", "conversionEnergiaPrimaria",
                                   "conversionEmisionesCO2"};

}  // namespace

TipoEnergia::TipoEnergia(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  grupo = "Tipo Energia";
}

int TipoEnergia::indice(const std::string& clave) {
  for (int i = 0; i < 3; ++i) {
    if (clave == std::string(kMagnitudes[i]) + "Pen") return i;
    if (clave == std::string(kMagnitudes[i]) + "Ins") return i + 3;
  }
  return -1;
}

void TipoEnergia::dameAtributoTexto(const std::string& clave, std::string& valor) {
  const int i = indice(clave);
  if (i >= 0) valor = hvac::decimales(valores[static_cast<std::size_t>(i)], 3);
}

void TipoEnergia::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  std::int32_t estado = 0;
  const int i = indice(clave);
  if (i >= 0) {
    actualizarReal(valores[static_cast<std::size_t>(i)], estado, valor, 0.0f, 1e16f, 1.0f);
    return;
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (clave == kMagnitudes[k]) {
      actualizarReal(valores[k], estado, valor, 0.0f, 1e16f, 1.0f);
      actualizarReal(valores[k + 3], estado, valor, 0.0f, 1e16f, 1.0f);
    }
}

void TipoEnergia::escribirXMLPropiedades(DocumentoXML&, pugi::xml_node nodo, bool peninsular) {
  pugi::xml_node e = nodo.prepend_child("TipoEnergia");
  e.append_attribute("nombre") = nombre.c_str();
  for (std::size_t k = 0; k < 3; ++k) {
    const float v = valores[peninsular ? k : k + 3];
    e.append_child(kMagnitudes[k]).text().set(hvac::cambiarComaPorPunto(hvac::decimales(v, 3)).c_str());
  }
}

void TipoEnergia::leerXML(pugi::xml_node e) {
  for (const char* m : kMagnitudes) {
    const std::string base = m;
    if (pugi::xml_node c = e.child(m)) {
      ponAtributoTexto(base, c.text().get());
      continue;
    }
    if (pugi::xml_node c = e.child((base + "Pen").c_str())) ponAtributoTexto(base + "Pen", c.text().get());
    if (pugi::xml_node c = e.child((base + "ExtPen").c_str()))
      ponAtributoTexto(base + "Ins", c.text().get());
  }
}
