/*
 * Joins both registries and the notifier into one facade interface.
 */
#pragma once

#include "mvc/IModel.h"
#include "mvc/INotifier.h"
#include "mvc/IView.h"

namespace DruvanMVC {

class IFacade : public IModel, public IView, public INotifier {};

} // namespace DruvanMVC
