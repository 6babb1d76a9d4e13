#pragma once

#include "channels/channel_filter.h"
#include "channels/channel_view.h"
#include "database/channel_database.h"

// Rebuilds the view's entries, count, choice lists and naturalOrder from the service list and the
// filter. The services of the chosen kind are taken in list order; with a satellite chosen, the
// satellite list still covers every service of the kind while the view and the other three lists
// cover that satellite's services only. The sort mode then orders or filters the entries.
void BuildChannelView(const ChannelDatabase& db, const ChannelFilter& filter, ChannelView& view);
