/*
 * Turns the handbook row into texts for the database. The update's column names and its values are
 * separate lists matched by position, so both must keep one order.
 */
#include "game/model/data_books_vo.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> data_books_vo::SetMySqlInstaceString() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), books_lv, books_value);
}

std::vector<std::string> data_books_vo::GetMySqlUpdateCharacter() const {
    return {"books_lv", "books_value"};
}

std::vector<std::string> data_books_vo::SetMySqlUptadeString() const {
    return model::ValueList(books_lv, books_value);
}
