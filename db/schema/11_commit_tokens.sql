-- A transaction writes one row here before its COMMIT. When the connection is lost during the
-- COMMIT the client cannot tell whether it landed: on a new connection it inserts the same token,
-- and a row already there means it did; a row it could insert means it did not, and never will
-- (the first attempt's row would now meet that key). Rows are needed only for those seconds; the
-- sign-in sweeps the ones older than a day.
CREATE TABLE IF NOT EXISTS `commit_token` (
  `token` CHAR(32) CHARACTER SET ascii COLLATE ascii_bin NOT NULL,
  `made`  DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (`token`),
  KEY `idx_commit_token_made` (`made`)
) ENGINE=InnoDB;
