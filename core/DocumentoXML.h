#pragma once
// Thin helpers over an XML document (pugixml) that the caller owns and that
// outlives this object.  Texts are UTF-8, as everywhere inside the program.
// A node that is not there is an empty node (false in a test; every
// operation on it does nothing).
#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

class DocumentoXML {
 public:
  explicit DocumentoXML(pugi::xml_document& documento) : doc_(documento) {}

  // Loads and parses the file (found without regard to case; UTF-8, or
  // Windows-1252 when it is not valid UTF-8).  False, with dameError(), when
  // the file cannot be read or is not well-formed; the document is then empty.
  bool abrir(const std::string& fichero);
  // Saves the document (UTF-8, with its declaration), replacing the file;
  // each nesting level indented by `sangria`.
  bool guardar(const std::string& fichero, const char* sangria = "  ");
  const std::string& dameError() const { return error_; }
  // The line (from 1) of the file opened last where the node starts; 0 for
  // a node that is not of it.
  int dameLinea(pugi::xml_node nodo) const;

  // The document element.
  pugi::xml_node dameRaiz() const { return doc_.document_element(); }
  // The first child element of the document element with that name.
  pugi::xml_node dameNodo(const std::string& nombre) const;
  // The child element at that index among the document element's children.
  pugi::xml_node dameNodo(std::size_t indice) const;

  // Adds a child element to the document element (or to the parent).
  pugi::xml_node anadirNodoRaiz(const std::string& etiqueta);
  pugi::xml_node anadirNodo(pugi::xml_node padre, const std::string& etiqueta);

  void ponTexto(pugi::xml_node nodo, const std::string& texto);
  void ponAtributo(pugi::xml_node nodo, const std::string& nombre, const std::string& valor);

 private:
  pugi::xml_document& doc_;
  std::string error_;
  std::vector<std::size_t> iniciosLinea_;  // offset of each line of the parsed text
};
