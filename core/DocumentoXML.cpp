#include "core/DocumentoXML.h"

#include "platform/Codificacion.h"
#include "platform/Ficheros.h"

#include <algorithm>
#include <sstream>

namespace {

std::vector<std::size_t> iniciosDeLinea(const char* texto, std::size_t n) {
  std::vector<std::size_t> v{0};
  for (std::size_t i = 0; i < n; ++i)
    if (texto[i] == '\n') v.push_back(i + 1);
  return v;
}

int lineaDe(const std::vector<std::size_t>& inicios, std::ptrdiff_t posicion) {
  if (posicion < 0 || inicios.empty()) return 0;
  const auto p = std::upper_bound(inicios.begin(), inicios.end(), static_cast<std::size_t>(posicion));
  return static_cast<int>(p - inicios.begin());
}

}  // namespace

int DocumentoXML::dameLinea(pugi::xml_node nodo) const {
  return nodo ? lineaDe(iniciosLinea_, nodo.offset_debug()) : 0;
}

bool DocumentoXML::abrir(const std::string& fichero) {
  error_.clear();
  doc_.reset();
  iniciosLinea_.clear();
  std::string bytes;
  if (!plataforma::leerBytes(fichero, bytes)) {
    error_ = "No se puede abrir " + fichero;
    return false;
  }
  pugi::xml_parse_result r;
  const bool utf16 = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                           (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
  if (utf16) {
    r = doc_.load_buffer(bytes.data(), bytes.size());
    iniciosLinea_ = {0};
  } else {
    // Taken as UTF-8; a file that is not is read as Windows-1252, whatever
    // its declaration says.
    const std::string texto = plataforma::aTextoInterno(bytes);
    r = doc_.load_buffer(texto.data(), texto.size(), pugi::parse_default | pugi::parse_declaration,
                         pugi::encoding_utf8);
    iniciosLinea_ = iniciosDeLinea(texto.data(), texto.size());
  }
  if (!r) {
    const int linea = lineaDe(iniciosLinea_, r.offset);
    error_ = fichero + (utf16 || linea == 0 ? "" : ", línea " + std::to_string(linea)) + ": " + r.description() +
             " (" + std::to_string(r.offset) + ")";
    iniciosLinea_.clear();
    doc_.reset();
    return false;
  }
  return true;
}

bool DocumentoXML::guardar(const std::string& fichero, const char* sangria) {
  error_.clear();
  // The declaration is written as UTF-8 whatever the loaded file declared.
  pugi::xml_node decl = doc_.first_child();
  if (decl.type() == pugi::node_declaration) {
    decl.remove_attribute("encoding");
    decl.append_attribute("encoding") = "UTF-8";
  } else {
    decl = doc_.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
  }
  std::ostringstream os;
  doc_.save(os, sangria, pugi::format_default, pugi::encoding_utf8);
  if (!plataforma::escribirBytes(plataforma::rutaParaEscribir(fichero).string(), os.str())) {
    error_ = "No se puede escribir " + fichero;
    return false;
  }
  return true;
}

pugi::xml_node DocumentoXML::dameNodo(const std::string& nombre) const {
  return doc_.document_element().child(nombre.c_str());
}

pugi::xml_node DocumentoXML::dameNodo(std::size_t indice) const {
  std::size_t i = 0;
  for (pugi::xml_node n : doc_.document_element().children()) {
    if (n.type() != pugi::node_element) continue;
    if (i++ == indice) return n;
  }
  return {};
}

pugi::xml_node DocumentoXML::anadirNodoRaiz(const std::string& etiqueta) {
  pugi::xml_node raiz = doc_.document_element();
  // An empty document gets its document element.
  if (!raiz) return doc_.append_child(etiqueta.c_str());
  return raiz.append_child(etiqueta.c_str());
}

pugi::xml_node DocumentoXML::anadirNodo(pugi::xml_node padre, const std::string& etiqueta) {
  return padre.append_child(etiqueta.c_str());
}

void DocumentoXML::ponTexto(pugi::xml_node nodo, const std::string& texto) { nodo.text().set(texto.c_str()); }

void DocumentoXML::ponAtributo(pugi::xml_node nodo, const std::string& nombre, const std::string& valor) {
  if (!nodo) return;
  pugi::xml_attribute a = nodo.attribute(nombre.c_str());
  if (!a) a = nodo.append_attribute(nombre.c_str());
  a.set_value(valor.c_str());
}
