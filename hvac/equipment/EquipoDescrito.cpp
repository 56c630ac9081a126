#include "hvac/equipment/EquipoDescrito.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdEquipos.h"

using Tipo = CampoEquipo::Tipo;

EquipoDescrito::EquipoDescrito(const std::string& n, const DescripcionEquipo& d)
    : Equipos(n), descripcion(d) {
  tipo = d.tipo;
  grupo = d.grupo;
  anadirRanuras(d.ranuras);
  const std::size_t k = d.campos.size();
  reales.assign(k, 0.0f);
  textos.assign(k, {});
  logicos.assign(k, false);
  for (std::size_t i = 0; i < k; ++i) {
    const CampoEquipo& c = d.campos[i];
    reales[i] = static_cast<float>(c.inicial);
    logicos[i] = c.inicial != 0.0;
    if (c.texto) textos[i] = c.texto;
  }
}

int EquipoDescrito::indice(const std::string& clave) const {
  for (std::size_t i = 0; i < descripcion.campos.size(); ++i)
    if (clave == descripcion.campos[i].clave) return static_cast<int>(i);
  return -1;
}

float EquipoDescrito::dameReal(const std::string& clave) const {
  const int i = indice(clave);
  return i >= 0 && descripcion.campos[static_cast<std::size_t>(i)].tipo == Tipo::Real
             ? reales[static_cast<std::size_t>(i)]
             : 0.0f;
}

void EquipoDescrito::dameAtributoTexto(const std::string& clave, std::string& valor) {
  const int i = indice(clave);
  if (i < 0) {
    if (clave == "multiplicador") valor = std::to_string(multiplicador);
    return;
  }
  const auto u = static_cast<std::size_t>(i);
  const CampoEquipo& c = descripcion.campos[u];
  switch (c.tipo) {
    case Tipo::Real:
      valor = c.decimales < 0 ? hvac::general(reales[u]) : hvac::decimales(reales[u], c.decimales);
      break;
    case Tipo::Factor: valor = dameFactor(c.decimales); break;
    case Tipo::Texto: valor = textos[u]; break;
    case Tipo::Logico: valor = logicos[u] ? "True" : "False"; break;
  }
}

void EquipoDescrito::ponValor(std::size_t u, const std::string& texto) {
  const CampoEquipo& c = descripcion.campos[u];
  switch (c.tipo) {
    case Tipo::Real: {
      const double defecto =
          c.base >= 0 ? c.defecto * static_cast<double>(reales[static_cast<std::size_t>(c.base)])
                      : c.defecto;
      std::int32_t estado = 0;
      actualizarReal(reales[u], estado, texto, c.minimo, c.maximo, static_cast<float>(defecto));
      break;
    }
    case Tipo::Factor:
      if (c.quitaComillas) ponFactor(c.decimales, texto);
      else factores[static_cast<std::size_t>(c.decimales)] = texto;
      break;
    case Tipo::Texto: textos[u] = texto; break;
    case Tipo::Logico: logicos[u] = texto == "True"; break;
  }
}

void EquipoDescrito::ponAtributoTexto(const std::string& clave, const std::string& valor) {
  const int i = indice(clave);
  if (i >= 0) {
    ponValor(static_cast<std::size_t>(i), valor);
  } else if (clave == "multiplicador") {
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
    const auto u = static_cast<std::size_t>(indice(clave));
    const CampoEquipo& c = descripcion.campos[u];
    std::string t;
    switch (c.tipo) {
      case Tipo::Real: t = hvac::generalPunto(reales[u]); break;
      case Tipo::Factor: t = hvac::ponerComillas(dameFactor(c.decimales)); break;
      case Tipo::Texto: t = hvac::ponerComillas(textos[u]); break;
      case Tipo::Logico: t = hvac::textoLogico(logicos[u]); break;
    }
    e.append_child(c.elemento ? c.elemento : c.clave).text().set(t.c_str());
  }
  if (!paraMotor) e.append_child("multiplicador").text().set(std::to_string(multiplicador).c_str());
}

void EquipoDescrito::leerXML(const std::string& n, pugi::xml_node elemento) {
  nombre = n;
  nombreAnterior = n;
  for (const char* clave : descripcion.lectura) {
    const auto u = static_cast<std::size_t>(indice(clave));
    const CampoEquipo& c = descripcion.campos[u];
    pugi::xml_node hijo = elemento.child(c.elemento ? c.elemento : c.clave);
    const std::string texto = hijo.text().get();
    if (!hijo || texto.empty()) continue;
    const bool nombreEntreComillas = c.tipo == Tipo::Factor || c.tipo == Tipo::Texto;
    ponValor(u, nombreEntreComillas ? hvac::quitarComillas(texto) : texto);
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
  copia->reales = fuente->reales;
  copia->textos = fuente->textos;
  copia->logicos = fuente->logicos;
  copia->factores = fuente->factores;
  copia->multiplicador = fuente->multiplicador;
  return n;
}

std::string EquipoDescrito::textoInforme(const char* valor) const {
  const std::string v = valor;
  if (v == "@nombre") return nombre;
  if (v == "@grupo") return grupo;
  if (v == "@energia") return descripcion.energiaFija ? descripcion.energiaFija : "";
  const int i = indice(v);
  if (i < 0) return {};
  const auto u = static_cast<std::size_t>(i);
  const CampoEquipo& c = descripcion.campos[u];
  switch (c.tipo) {
    case Tipo::Real: return hvac::decimales(reales[u], 2);
    case Tipo::Factor: return dameFactor(c.decimales);
    case Tipo::Texto: return textos[u];
    case Tipo::Logico: return logicos[u] ? "SI" : "NO";
  }
  return {};
}

void EquipoDescrito::rellenarRejilla(plataforma::InformePDF& d) {
  for (const FilaEquipo& f : descripcion.informe) {
    if (f.tipo == FilaEquipo::Tipo::Regla) {
      d.escribirLineaSeparacion();
      continue;
    }
    const std::string valor = textoInforme(f.valor);
    if (f.tipo == FilaEquipo::Tipo::Tabla) hvac::filaPropiedad(d, f.lineas[0], valor);
    else d.escribirFilaPropiedad({f.lineas[0], valor}, {0.4f, 0.6f}, {"Black", "Normal"}, 1.0f);
    for (std::size_t k = 1; k < f.lineas.size(); ++k)
      d.escribirFilaPropiedad({f.lineas[k]}, {0.4f}, {"Black"}, f.altura);
  }
  d.nuevaLinea();
}
