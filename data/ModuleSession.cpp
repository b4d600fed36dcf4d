/*
 * Opens a library of its own, setting parameters and role password first because the open already
 * runs the session set-up.
 */
#include "data/ModuleSession.h"

namespace data {

ModuleSession::ModuleSession(const plantsession::ConnectParameters &parameters)
    : m_library(std::make_unique<TGlobal_Library>())
{
    plantsession::applyConnectParameters(m_library->DBXConnection, parameters);
    m_library->setRolePassword(parameters.rolePassword);
    m_library->DBXConnection.open();
}

ModuleSession::~ModuleSession() = default;

}  // namespace data
