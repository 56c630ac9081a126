#include "hvac/terminals/UnidadesTerminales.h"

#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/systems/ZonasHVAC.h"

#include <cmath>

UnidadesTerminales::UnidadesTerminales(const std::string& n, const DescripcionUnidad& d)
    : Contenedor(n), nombreAnterior(n), descripcion(d), valores(d.campos, nullptr) {
  tipo = d.tipo;
  grupo = d.grupo;
}

float UnidadesTerminales::dameReal(const std::string& clave) const {
  float v = 0.0f;
  valores.dameReal(clave, v);
  return v;
}

bool UnidadesTerminales::calienta() { return false; }
bool UnidadesTerminales::enfria() { return false; }

bool UnidadesTerminales::estaEnUso() {
  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  if (!sistemas) return false;
  for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
    if (!s) continue;
    for (int k = 0; k < s->dameNumeroUnidadesTerminales(); ++k)
      if (s->dameUnidadTerminal(k) == nombre) return true;
  }
  return false;
}

void UnidadesTerminales::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (valores.dameTexto(clave, valor)) return;
  if (clave == "Zona") valor = zona;
  else if (clave == "multiplicador") valor = std::to_string(multiplicador);
}

void UnidadesTerminales::dameAtributoReal(const std::string& clave, float& valor) {
  if (descripcion.realesPorNombre) valores.dameReal(clave, valor);
}

void UnidadesTerminales::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  if (valores.ponTexto(*this, clave, valor)) return;
  if (clave == "Zona") {
    zona = valor;
  } else if (clave == "multiplicador") {
    std::int32_t estado = 0;
    actualizarEntero(multiplicador, estado, valor, 1, 100, 1);
  }
}

void UnidadesTerminales::escribirXML(DocumentoXML& documento, pugi::xml_node nodo) {
  escribirXMLPropiedades(documento, nodo, false);
}

void UnidadesTerminales::escribirXMLPropiedades(DocumentoXML&, pugi::xml_node nodo, bool paraMotor) {
  pugi::xml_node e = nodo.prepend_child(descripcion.etiqueta);
  e.append_attribute("nombre") = ((paraMotor ? "UT_" : "") + nombreAnterior).c_str();
  e.append_child("zona").text().set(hvac::ponerComillas(zona).c_str());
  for (const char* clave : descripcion.escritura)
    e.append_child(clave).text().set(valores.textoXML(clave).c_str());
  const int m = paraMotor ? hvac::multiplicadorZona(zona) : multiplicador;
  e.append_child("multiplicador").text().set(std::to_string(m).c_str());
}

void UnidadesTerminales::leerXML(const std::string& n, pugi::xml_node elemento) {
  ponNombre(n);
  nombreAnterior = n;
  for (const char* clave : descripcion.lectura) {
    pugi::xml_node hijo = elemento.child(clave);
    const std::string texto = hijo.text().get();
    if (!hijo || texto.empty()) continue;
    const std::string c = clave;
    if (c == "zona") {
      zona = hvac::quitarComillas(texto);
    } else if (c == "multiplicador") {
      std::int32_t estado = 0;
      actualizarEntero(multiplicador, estado, texto, 0, 100, 1);
    } else {
      valores.ponTexto(*this, c, texto);
    }
  }
}

std::string UnidadesTerminales::copiarAPrograma(ObjetoBase* origen, bool nombreUnico) {
  auto* fuente = dynamic_cast<UnidadesTerminales*>(origen);
  bdUnidadesTerminales* lista = bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
  if (!fuente || fuente->tipo != tipo) return {};
  const std::string n = nombreUnico ? lista->crearHijo(fuente->nombre, tipo)
                                    : lista->crearHijoNombre(fuente->nombre, tipo, false);
  auto* copia = dynamic_cast<UnidadesTerminales*>(lista->dameItem(n));
  if (!copia) return {};
  copia->valores.copiarDe(fuente->valores);
  copia->multiplicador = fuente->multiplicador;
  return n;
}

void UnidadesTerminales::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::escribirFilas(d, descripcion.informe, [this](const std::string& v) -> std::string {
    if (v == "@nombre") return nombre;
    if (v == "@grupo") return grupo;
    if (v == "@zona") return zona;
    return valores.textoInforme(v);
  });
}

bool UT_ED_UnidadInterior::calienta() {
  const float c = dameReal("capCalNom");
  return c != 0.0f && !std::isnan(c);
}

bool UT_ED_UnidadInterior::enfria() {
  const float c = dameReal("capTotRefNom");
  return c != 0.0f && !std::isnan(c);
}
