#include "core/job_tal.hpp"

#include <stdexcept>

#include "core/textasset_datas.hpp"

namespace qingya {

namespace {

// The table deals its records out over its files like cards, so a record's position says nothing of its id.
const std::vector<job_tal>& all_job_talents() { return textasset_datas::records<job_tal>("job_tal"); }

}  // namespace

job_tal job_tal::get_list_by_id(int id) {
    for (const job_tal& record : all_job_talents()) {
        if (record.id == id) return record;
    }
    throw std::out_of_range(text::format("no job talent {0}", id));
}

int job_tal::get_job_tal_length() {
    int last_id = 0;
    for (const job_tal& record : all_job_talents()) {
        if (record.name.empty()) break;
        last_id = record.id;
    }
    return last_id;
}

}  // namespace qingya
