#pragma once

#include <memory>

#include "app/application.h"
#include "support/folders.h"

namespace Bench {

/// The finished shop of a free playthrough with seed 1, as its data folder; played once, on first use.
const Testing::TemporaryFolder& FinishedShop();

/// The game started headless, with seed 1, on a copy of the finished shop's save in `data`.
std::unique_ptr<App::Application> StartFinishedShop(const Testing::TemporaryFolder& data);

/// The player walks to every pile and bill of money, nearest first, for at most two minutes.
void CollectAll();

/// The money lying in the running shop, in piles and scattered.
long LyingMoney();

} // namespace Bench
