-- Tables shared by the players of a zone or of the whole server: the market, the world boss and
-- its damage lists, the ranking list, the number-one thrones, the fate-temple seats, the guild and
-- its members, the special-goods settings, the redeem codes and the military-exploit task pool.
-- Shared rows change through conditional updates whose affected-row count decides the outcome;
-- rows addressed by computed ids (thrones, seats, boss row 1, settings row 1) come with the
-- base content. Column order is the order of the positional inserts.

-- The market of all zones (there is no zone column). `time` is written and never read back.
CREATE TABLE IF NOT EXISTS `onlinestores1` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `uid`       CHAR(32) NOT NULL DEFAULT '',
  `name`      VARCHAR(64) NOT NULL DEFAULT '',
  `type`      INT NOT NULL DEFAULT 0,
  `number`    INT NOT NULL DEFAULT 0,
  `Price`     INT NOT NULL DEFAULT 0,
  `time`      VARCHAR(64) NOT NULL DEFAULT '',
  `purchaser` VARCHAR(64) NOT NULL DEFAULT '',
  `Seller`    VARCHAR(64) NOT NULL DEFAULT '',
  `sale`      INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_onlinestores1_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The world boss, row `id` 1; `time` is the boss day as "yyyy-MM-dd".
CREATE TABLE IF NOT EXISTS `boss_copy1` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `type` INT NOT NULL DEFAULT 0,
  `HP`   BIGINT NOT NULL DEFAULT 0,
  `time` VARCHAR(64) NOT NULL DEFAULT '',
  `lv`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Damage of the current boss day, one row per player (a fight adds to the row or makes it, so the
-- uid is unique); `name` is the hero name, `time` the device date-time text of the fight.
CREATE TABLE IF NOT EXISTS `boss_list` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `name`   VARCHAR(64) NOT NULL DEFAULT '',
  `damage` BIGINT NOT NULL DEFAULT 0,
  `time`   VARCHAR(128) NOT NULL DEFAULT '',
  `number` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  UNIQUE KEY `uq_boss_list_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One row per world-boss fight (insert only).
CREATE TABLE IF NOT EXISTS `boss_list_sum` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `name`   VARCHAR(64) NOT NULL DEFAULT '',
  `damage` BIGINT NOT NULL DEFAULT 0,
  `time`   VARCHAR(128) NOT NULL DEFAULT '',
  `number` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_boss_list_sum_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The ranking list of a zone: up to 49 entry records, each followed by ";".
CREATE TABLE IF NOT EXISTS `user_ranking` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `ranking_server` INT NOT NULL DEFAULT 0,
  `Ranking_value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `uq_user_ranking_ranking_server` (`ranking_server`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Number-one thrones, rows 3z-2 .. 3z of zone z; `check` names the throne. A vacated throne holds
-- the uid "1", so `uid` is not always an account uid.
CREATE TABLE IF NOT EXISTS `txdy_db` (
  `id`      INT NOT NULL AUTO_INCREMENT,
  `name`    VARCHAR(64) NOT NULL DEFAULT '',
  `uid`     CHAR(32) NOT NULL DEFAULT '',
  `par`     INT NOT NULL DEFAULT 0,
  `check`   VARCHAR(64) NOT NULL DEFAULT '',
  `attack`  INT NOT NULL DEFAULT 0,
  `attack2` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_txdy_db_par` (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Fate-temple seats, rows 3(z-1)+1 .. 3(z-1)+3 of zone z.
CREATE TABLE IF NOT EXISTS `mysd` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `name` VARCHAR(64) NOT NULL DEFAULT '',
  `uid`  CHAR(32) NOT NULL DEFAULT '',
  `par`  INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_mysd_par` (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The guild of a zone: one row per zone, keyed by the zone (the row has no id column).
CREATE TABLE IF NOT EXISTS `db_gh` (
  `par`         INT NOT NULL,
  `name`        VARCHAR(64) NOT NULL DEFAULT '',
  `lv`          INT NOT NULL DEFAULT 0,
  `exp`         INT NOT NULL DEFAULT 0,
  `hp`          INT NOT NULL DEFAULT 0,
  `magicattack` INT NOT NULL DEFAULT 0,
  `damage`      INT NOT NULL DEFAULT 0,
  `taoism`      INT NOT NULL DEFAULT 0,
  `def`         INT NOT NULL DEFAULT 0,
  `magicdef`    INT NOT NULL DEFAULT 0,
  `hit`         INT NOT NULL DEFAULT 0,
  `skillbuff`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Guild members: contribution `attack`, donation mark `attack2`, `check` the seven ","-joined
-- guild-buff multipliers.
CREATE TABLE IF NOT EXISTS `user_gh` (
  `id`      INT NOT NULL AUTO_INCREMENT,
  `uid`     CHAR(32) NOT NULL DEFAULT '',
  `name`    VARCHAR(64) NOT NULL DEFAULT '',
  `par`     INT NOT NULL DEFAULT 0,
  `attack`  INT NOT NULL DEFAULT 0,
  `attack2` INT NOT NULL DEFAULT 0,
  `check`   VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_gh_uid` (`uid`),
  KEY `idx_user_gh_par` (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Settings of the special-goods store, row `id` 1.
CREATE TABLE IF NOT EXISTS `specialgoods_info` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `baseLv`        INT NOT NULL DEFAULT 0,
  `basePoolCount` INT NOT NULL DEFAULT 0,
  `baseQuality`   INT NOT NULL DEFAULT 0,
  `poolCount`     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Redeem codes and appointment rewards. `inputvalue` is the code, looked up by its exact text;
-- `Download` is the single-use flag (above 0: not used yet); `PropLv` the zone or count.
CREATE TABLE IF NOT EXISTS `Exchange` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `type`           VARCHAR(64) NOT NULL DEFAULT '',
  `inputvalue`     VARCHAR(128) NOT NULL DEFAULT '',
  `Exchange`       VARCHAR(128) NOT NULL DEFAULT '',
  `ExchangeNumber` VARCHAR(128) NOT NULL DEFAULT '',
  `Download`       INT NOT NULL DEFAULT 0,
  `PropLv`         INT NOT NULL DEFAULT 0,
  `PropType`       VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_exchange_inputvalue` (`inputvalue`),
  KEY `idx_exchange_type` (`type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The military-exploit task pool of all zones; `stateuid` is empty while a task is free. New tasks
-- are inserted with their own `id` first (0 lets the server number them).
CREATE TABLE IF NOT EXISTS `usermilitaryexploitstask` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `TaskLv`       INT NOT NULL DEFAULT 0,
  `target`       VARCHAR(255) NOT NULL DEFAULT '',
  `rewardexp`    INT NOT NULL DEFAULT 0,
  `rewardnumber` INT NOT NULL DEFAULT 0,
  `rewardgoods`  VARCHAR(64) NOT NULL DEFAULT '',
  `stateuid`     CHAR(32) NOT NULL DEFAULT '',
  `complete`     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_usermilitaryexploitstask_stateuid` (`stateuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
