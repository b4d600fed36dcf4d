#pragma once
// The two statements that are no SQL for the engine: an anonymous block
// calling one routine, and SET ROLE. Both are recognised on the statement's
// significant tokens and handed back as what they are.
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/db/sql/Translation.h"

#include <vector>

namespace db::sql {

// The tokens without blanks and comments.
std::vector<Token> significant(const std::vector<Token> &toks);
bool isWordTok(const Token &t, const char *word);
bool isPunctTok(const Token &t, const char *p);

// BEGIN name[(args)]; END;  (sig starts at BEGIN)
Translation translateBlock(const std::vector<Token> &sig);
// SET ROLE NONE | SET ROLE role [IDENTIFIED BY password]; the password is
// the rest of `sql` as written and never goes into an error.
Translation translateSetRole(const QString &sql, const std::vector<Token> &sig);

}  // namespace db::sql
