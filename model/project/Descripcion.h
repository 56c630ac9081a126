#pragma once
// The description of the open project: what identifies it on paper (project
// name, address, author, contact) and the name of its climate locality and
// the building's north angle; in the peak-load edition also the design
// levels of the peak-load calculation.
//
// It is written and read as the project file's DESCRIPTION record and
// written as the COMPLIANCE block of the sibling program's input.  Every
// editable value has its display state beside it (core/ObjetoBase.h).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Campos.h"
#include "core/Contenedor.h"

class Descripcion : public Contenedor {
 public:
  // A new project's description is named "Defecto", so that its project
  // name starts empty; any other name is also the project name.
  explicit Descripcion(const std::string& nombre);

  // By name from the table kCampos, as texts: "NombreProyecto",
  // "Comunidad", "Localidad" (the climate locality), "LocalidadDireccion"
  // (the locality of the address), "Direccion", "Autor",
  // "AutorCalificacion", "CorreoElectronico", "Telefono" (kept as typed),
  // "TipoEdificio", "Ángulo" ("0.00"; set in [0, 360], default 0, with its
  // display state).
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // The DESCRIPTION record: a keyword that is present sets its value and
  // marks it read; a missing one leaves value and state as they were.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // Every key the record may hold as escribirBDL writes it, in any edition
  // and with every optional text given: what leerBDL reads.
  static std::vector<std::string> claves();
  // The COMPLIANCE block of the sibling program's input.
  void escribirCalculo(std::ostream& fichero) override;
  // Project name, address locality, address, author, author's company,
  // e-mail, community, telephone.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;
  // The report's rows: project name, address locality, address, author,
  // author's company, e-mail, building type, community, telephone, and the
  // building's own "Tipo edificio", "Localidad" and "Zona" (the climate
  // locality and zone it is calculated at; read from `edificio` when
  // given).
  void escribirInforme(std::vector<std::string>& fila, ObjetoBase* edificio);
  // The report's general data: the heading "Datos Generales" and one line
  // for each of the texts above (the climate locality among them).
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento) override;

  // --- Fields (the description dialog shows and edits them) -------------
  std::string comunidad;
  std::string localidadDireccion;
  std::string direccion;
  std::string autor;
  std::string autorCalificacion;
  std::string correo;
  std::string telefono = "000000000";
  std::string tipoEdificio;
  std::string zonaClimatica;  // from the current locality when the dialog is filled
  std::int32_t colorNombreProyecto = ESTADO_ENTRADO;
  std::int32_t colorComunidad = ESTADO_DEFECTO;
  std::int32_t colorLocalidadDireccion = ESTADO_DEFECTO;
  std::int32_t colorDireccion = ESTADO_DEFECTO;
  std::int32_t colorAutor = ESTADO_DEFECTO;
  std::int32_t colorAutorCalificacion = ESTADO_DEFECTO;
  std::int32_t colorCorreo = ESTADO_DEFECTO;
  std::int32_t colorTelefono = ESTADO_DEFECTO;
  std::string cliente;
  std::string observaciones;
  std::string pais;
  std::int32_t colorCliente = ESTADO_DEFECTO;
  std::int32_t colorObservaciones = ESTADO_DEFECTO;
  std::int32_t colorPais = ESTADO_DEFECTO;
  std::int32_t colorLocalidad = ESTADO_DEFECTO;
  float angulo = 0;
  std::int32_t colorAngulo = ESTADO_DEFECTO;
  std::string localidad;  // name of a record of the locality database
  std::string nombreProyecto;

  // Design levels of the peak-load calculation (level 1 always runs).
  bool nivel2 = false;
  bool nivel3 = false;
  float inviernoNivel1 = 99, veranoNivel1 = 1;
  float inviernoNivel2 = 0, veranoNivel2 = 0;
  float inviernoNivel3 = 0, veranoNivel3 = 0;
 private:
  static const campos::Tabla kCampos;
};
