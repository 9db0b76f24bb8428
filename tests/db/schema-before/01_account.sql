-- Account tables: the link from a TapTap id and server zone to the account uid, the login row that
-- carries the single-login number, the player's currencies, and the console row (register date,
-- month cards, archive download flag).
--
-- The game inserts rows positionally (one value for every column, in table order), so the column
-- order of each table is the order in which its record writes the values; the first value of most
-- inserts is 0, which the server replaces with the next id. Every identifier is quoted because
-- several column names are reserved words. The server runs with lower_case_table_names=1, so table
-- names spelled in two cases by the game name one table. Texts compare byte-exactly (utf8mb4_bin):
-- names and codes are keys, and the game compares them exactly.
-- Loading this file again changes nothing.

CREATE TABLE IF NOT EXISTS `user_tap` (
  `id`         INT NOT NULL AUTO_INCREMENT,
  `par`        INT NOT NULL DEFAULT 0,
  `Tapid`      VARCHAR(128) NOT NULL DEFAULT '',
  `Uid`        CHAR(32) NOT NULL DEFAULT '',
  -- written once when the link is made, never read
  `AccountKey` VARCHAR(16) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_tap_tapid_par` (`Tapid`, `par`),
  KEY `idx_user_tap_uid_par` (`Uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- `Cheating` is the login number drawn at every sign-in and compared at every connection open.
CREATE TABLE IF NOT EXISTS `user` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `par`      INT NOT NULL DEFAULT 0,
  `uid`      CHAR(32) NOT NULL DEFAULT '',
  `Cheating` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Also written by the cloud-archive upload. `VIPDiamonds` (yuanbao) is fractional in the game, so
-- it keeps its decimals.
CREATE TABLE IF NOT EXISTS `User_Base` (
  `id`               INT NOT NULL AUTO_INCREMENT,
  `par`              INT NOT NULL DEFAULT 0,
  `uid`              CHAR(32) NOT NULL DEFAULT '',
  `Money`            INT NOT NULL DEFAULT 0,
  `Evil`             INT NOT NULL DEFAULT 0,
  `Silver`           INT NOT NULL DEFAULT 0,
  `VIPDiamonds`      DOUBLE NOT NULL DEFAULT 0,
  `physical`         INT NOT NULL DEFAULT 0,
  `MemberTime`       VARCHAR(64) NOT NULL DEFAULT '',
  `BagPage`          INT NOT NULL DEFAULT 0,
  `MilitaryExploits` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_base_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- `MonthlyCard` and `SuperMonthlyCard` hold a start date-time text, "+" and a month count, or the
-- empty text; the dates are stored as the texts the game wrote.
CREATE TABLE IF NOT EXISTS `user_console` (
  `id`               INT NOT NULL AUTO_INCREMENT,
  `uid`              CHAR(32) NOT NULL DEFAULT '',
  `MonthlyCard`      VARCHAR(64) NOT NULL DEFAULT '',
  `SuperMonthlyCard` VARCHAR(64) NOT NULL DEFAULT '',
  `RegisterDate`     VARCHAR(64) NOT NULL DEFAULT '',
  `Nowdate`          VARCHAR(64) NOT NULL DEFAULT '',
  `Cheating`         INT NOT NULL DEFAULT 0,
  `Download`         INT NOT NULL DEFAULT 0,
  `EquityNumberLv`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_console_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
