#include "hvac/equipment/EquipoDescrito.h"

#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdEquipos.h"

EquipoDescrito::EquipoDescrito(const std::string& n, const DescripcionEquipo& d)
    : Equipos(n), descripcion(d), valores(d.campos, &factores) {
  tipo = d.tipo;
  grupo = d.grupo;
  anadirRanuras(d.ranuras);
}

float EquipoDescrito::dameReal(const std::string& clave) const {
  float v = 0.0f;
  valores.dameReal(clave, v);
  return v;
}

void EquipoDescrito::dameAtributoTexto(const std::string& clave, std::string& valor) {
  if (!valores.dameTexto(clave, valor) && clave == "multiplicador")
    valor = std::to_string(multiplicador);
}

void EquipoDescrito::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  if (!valores.ponTexto(*this, clave, valor) && clave == "multiplicador") {
    std::int32_t estado = 0;
    actualizarEntero(multiplicador, estado, valor, 0, 100, 1);
  }
}

bool EquipoDescrito::escribeCampo(const std::string&) const { return true; }

void EquipoDescrito::escribirXML(DocumentoXML& documento, pugi::xml_node nodo) {
  escribirXMLPropiedades(documento, nodo, false);
}

void EquipoDescrito::escribirXMLPropiedades(DocumentoXML&, pugi::xml_node nodo, bool paraMotor) {
  pugi::xml_node e = descripcion.primero ? nodo.prepend_child(descripcion.etiqueta)
                                         : nodo.append_child(descripcion.etiqueta);
  e.append_attribute("nombre") = ((paraMotor ? "EQ_" : "") + nombreAnterior).c_str();
  for (const char* clave : descripcion.escritura) {
    if (!escribeCampo(clave)) continue;
    const CampoHVAC* c = valores.campo(clave);
    e.append_child(c->elemento ? c->elemento : c->clave).text().set(valores.textoXML(clave).c_str());
  }
  if (!paraMotor) e.append_child("multiplicador").text().set(std::to_string(multiplicador).c_str());
}

void EquipoDescrito::leerXML(const std::string& n, pugi::xml_node elemento) {
  ponNombre(n);
  nombreAnterior = n;
  for (const char* clave : descripcion.lectura) {
    const CampoHVAC* c = valores.campo(clave);
    pugi::xml_node hijo = elemento.child(c->elemento ? c->elemento : c->clave);
    const std::string texto = hijo.text().get();
    if (!hijo || texto.empty()) continue;
    const bool nombreEntreComillas =
        c->tipo == CampoHVAC::Tipo::Factor || c->tipo == CampoHVAC::Tipo::Texto;
    valores.ponTexto(*this, clave, nombreEntreComillas ? hvac::quitarComillas(texto) : texto);
  }
  if (pugi::xml_node m = elemento.child("multiplicador"); m && *m.text().get())
    ponAtributoTexto("multiplicador", m.text().get());
}

std::string EquipoDescrito::copiarAPrograma(ObjetoBase* origen, bool renombrar) {
  auto* fuente = dynamic_cast<EquipoDescrito*>(origen);
  bdEquipos* lista = bdEquipos::dameInstancia(bdLibreria::kPrograma);
  if (!fuente || fuente->tipo != tipo) return {};
  const std::string n = renombrar ? lista->crearHijo(fuente->nombre, tipo)
                                  : lista->crearHijoNombre(fuente->nombre, tipo, false);
  auto* copia = dynamic_cast<EquipoDescrito*>(lista->dameItem(n));
  if (!copia) return {};
  copia->valores.copiarDe(fuente->valores);
  copia->factores = fuente->factores;
  copia->multiplicador = fuente->multiplicador;
  return n;
}

void EquipoDescrito::rellenarRejilla(plataforma::InformePDF& d) {
  hvac::escribirFilas(d, descripcion.informe, [this](const std::string& v) -> std::string {
    if (v == "@nombre") return nombre;
    if (v == "@grupo") return grupo;
    if (v == "@energia") return descripcion.energiaFija ? descripcion.energiaFija : "";
    return valores.textoInforme(v);
  });
}
