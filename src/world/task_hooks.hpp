#pragma once

#include "core/fwd.hpp"

// What particular tasks set off in the world. Most tasks have no hook at all.
namespace qingya::task_hooks {

// After the task has entered the book.
void on_taken(const task& t);
// Before progress is applied, whether or not the task is held.
void on_reported(int id);
// After a checklist item has been finished and has left the book.
void on_checked_off(const task& t);
// When its deadline has passed, while it is still in the book.
void on_failed(const task& t);

}  // namespace qingya::task_hooks
