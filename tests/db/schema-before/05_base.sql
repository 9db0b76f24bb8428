-- Base tables: the game's content and the server's settings, read whole (or by the feature that
-- needs them) and never written by the game. Their rows come from db/content; every table has a
-- key the content rows give explicitly, so loading the content twice adds nothing.
--
-- Crossed names: in `db_stditems`, `DB_Monster` and `DB_Magic` the column `show_name` holds the
-- key name the game looks items, monsters and skills up by, and the column `Name` (`MagName` for
-- skills) holds the name shown to the player. The title catalogue uses `Name` alone.

-- The last row (highest id) counts: `Version` must be an accepted client version; `Activity` is
-- the running festival number.
CREATE TABLE IF NOT EXISTS `versions` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `Version`  VARCHAR(32) NOT NULL DEFAULT '',
  `Activity` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The fourteen feature switches; the last row counts.
CREATE TABLE IF NOT EXISTS `base_openbool` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `gh`     INT NOT NULL DEFAULT 0,
  `mrt`    INT NOT NULL DEFAULT 0,
  `cj`     INT NOT NULL DEFAULT 0,
  `rw`     INT NOT NULL DEFAULT 0,
  `fssg`   INT NOT NULL DEFAULT 0,
  `szhc`   INT NOT NULL DEFAULT 0,
  `srsx`   INT NOT NULL DEFAULT 0,
  `erqu`   INT NOT NULL DEFAULT 0,
  `xsch`   INT NOT NULL DEFAULT 0,
  `zbhc`   INT NOT NULL DEFAULT 0,
  `mian`   INT NOT NULL DEFAULT 0,
  `shuang` INT NOT NULL DEFAULT 0,
  `cw`     INT NOT NULL DEFAULT 0,
  `ces`    INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The server zones: number, opening time, open flag (1: open).
CREATE TABLE IF NOT EXISTS `user_par_test` (
  `par`       INT NOT NULL,
  `time`      DATETIME NOT NULL DEFAULT '2000-01-01 00:00:00',
  `openstate` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Experience tables: `heroEXP` is a mantissa, optionally "," and a power of ten; `petEXP` an integer.
CREATE TABLE IF NOT EXISTS `db_lv` (
  `lv`      INT NOT NULL,
  `heroEXP` VARCHAR(32) NOT NULL DEFAULT '',
  `petEXP`  VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (`lv`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Item templates (`show_name` is the key name, see above).
CREATE TABLE IF NOT EXISTS `db_stditems` (
  `Idx`          INT NOT NULL AUTO_INCREMENT,
  `Name`         VARCHAR(64) NOT NULL DEFAULT '',
  `show_name`    VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode`      VARCHAR(32) NOT NULL DEFAULT '',
  `Shape`        INT NOT NULL DEFAULT 0,
  `Quality`      INT NOT NULL DEFAULT 0,
  `Anicount`     INT NOT NULL DEFAULT 0,
  `Source`       INT NOT NULL DEFAULT 0,
  `Reserved`     INT NOT NULL DEFAULT 0,
  `Looks`        VARCHAR(64) NOT NULL DEFAULT '',
  `DuraMax`      INT NOT NULL DEFAULT 0,
  `Ac`           INT NOT NULL DEFAULT 0,
  `Ac2`          INT NOT NULL DEFAULT 0,
  `Mac`          INT NOT NULL DEFAULT 0,
  `Mac2`         INT NOT NULL DEFAULT 0,
  `Dc`           INT NOT NULL DEFAULT 0,
  `Dc2`          INT NOT NULL DEFAULT 0,
  `Mc`           INT NOT NULL DEFAULT 0,
  `Mc2`          INT NOT NULL DEFAULT 0,
  `Sc`           INT NOT NULL DEFAULT 0,
  `Sc2`          INT NOT NULL DEFAULT 0,
  `Agile`        INT NOT NULL DEFAULT 0,
  `Perception`   INT NOT NULL DEFAULT 0,
  `Constitution` INT NOT NULL DEFAULT 0,
  `Charm`        INT NOT NULL DEFAULT 0,
  `Price`        INT NOT NULL DEFAULT 0,
  `Stock`        INT NOT NULL DEFAULT 0,
  `Color`        INT NOT NULL DEFAULT 0,
  `OverLap`      INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`Idx`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Achievement catalogue: "|"-joined thresholds, level names and rewards.
CREATE TABLE IF NOT EXISTS `db_achieve` (
  `id`                      INT NOT NULL AUTO_INCREMENT,
  `achieve_type`            INT NOT NULL DEFAULT 0,
  `achieve_value`           VARCHAR(64) NOT NULL DEFAULT '',
  `achieve_need`            TEXT NOT NULL DEFAULT '',
  `achieve_show_lv`         TEXT NOT NULL DEFAULT '',
  `achieve_reward`          TEXT NOT NULL DEFAULT '',
  `achieve_exchange_offect` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Skill templates: `show_name` is the key name, `MagName` the name shown (see above); per level
-- 1 to 15 the training experience `L<n>Train`.
CREATE TABLE IF NOT EXISTS `DB_Magic` (
  `MagID`       INT NOT NULL AUTO_INCREMENT,
  `MagName`     VARCHAR(64) NOT NULL DEFAULT '',
  `show_name`   VARCHAR(64) NOT NULL DEFAULT '',
  `EffectType`  INT NOT NULL DEFAULT 0,
  `Effect`      INT NOT NULL DEFAULT 0,
  `Spell`       INT NOT NULL DEFAULT 0,
  `Power`       INT NOT NULL DEFAULT 0,
  `MaxPower`    INT NOT NULL DEFAULT 0,
  `DefSpell`    INT NOT NULL DEFAULT 0,
  `DefPower`    INT NOT NULL DEFAULT 0,
  `DefMaxPower` INT NOT NULL DEFAULT 0,
  `Job`         INT NOT NULL DEFAULT 0,
  `NeedL1`      INT NOT NULL DEFAULT 0,
  `L1Train`     INT NOT NULL DEFAULT 0,
  `L2Train`     INT NOT NULL DEFAULT 0,
  `L3Train`     INT NOT NULL DEFAULT 0,
  `L4Train`     INT NOT NULL DEFAULT 0,
  `L5Train`     INT NOT NULL DEFAULT 0,
  `L6Train`     INT NOT NULL DEFAULT 0,
  `L7Train`     INT NOT NULL DEFAULT 0,
  `L8Train`     INT NOT NULL DEFAULT 0,
  `L9Train`     INT NOT NULL DEFAULT 0,
  `L10Train`    INT NOT NULL DEFAULT 0,
  `L11Train`    INT NOT NULL DEFAULT 0,
  `L12Train`    INT NOT NULL DEFAULT 0,
  `L13Train`    INT NOT NULL DEFAULT 0,
  `L14Train`    INT NOT NULL DEFAULT 0,
  `L15Train`    INT NOT NULL DEFAULT 0,
  `Delay`       INT NOT NULL DEFAULT 0,
  `Descr`       VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`MagID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Monster templates (`show_name` is the key name, see above); `Raceing` is the hidden-realm level,
-- `Cooleye` 1 means true.
CREATE TABLE IF NOT EXISTS `DB_Monster` (
  `id`         INT NOT NULL AUTO_INCREMENT,
  `Name`       VARCHAR(64) NOT NULL DEFAULT '',
  `show_name`  VARCHAR(64) NOT NULL DEFAULT '',
  `Race`       INT NOT NULL DEFAULT 0,
  `Raceing`    INT NOT NULL DEFAULT 0,
  `Icon`       VARCHAR(64) NOT NULL DEFAULT '',
  `Lv`         INT NOT NULL DEFAULT 0,
  `Undead`     INT NOT NULL DEFAULT 0,
  `Cooleye`    INT NOT NULL DEFAULT 0,
  `Exp`        INT NOT NULL DEFAULT 0,
  `HP`         INT NOT NULL DEFAULT 0,
  `MP`         INT NOT NULL DEFAULT 0,
  `Ac`         INT NOT NULL DEFAULT 0,
  `Mac`        INT NOT NULL DEFAULT 0,
  `Dc`         INT NOT NULL DEFAULT 0,
  `Dcmax`      INT NOT NULL DEFAULT 0,
  `MC`         INT NOT NULL DEFAULT 0,
  `SC`         INT NOT NULL DEFAULT 0,
  `Speed`      INT NOT NULL DEFAULT 0,
  `HIT`        INT NOT NULL DEFAULT 0,
  `WALK_SPD`   INT NOT NULL DEFAULT 0,
  `WalkStep`   INT NOT NULL DEFAULT 0,
  `WalkWait`   INT NOT NULL DEFAULT 0,
  `ATTACK_SPD` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The map list; `need_list` is up to three "|"-joined integers (level, reincarnations, gold) and
-- must not be empty.
CREATE TABLE IF NOT EXISTS `db_map_base_list` (
  `map_index` INT NOT NULL,
  `map_name`  VARCHAR(64) NOT NULL DEFAULT '',
  `need_list` VARCHAR(64) NOT NULL DEFAULT '0',
  PRIMARY KEY (`map_index`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Monsters of each map with quota, time in minutes and "|"-joined drops.
CREATE TABLE IF NOT EXISTS `db_map_monster_time` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `map_index`      INT NOT NULL DEFAULT 0,
  `monster_name`   VARCHAR(64) NOT NULL DEFAULT '',
  `monster_type`   INT NOT NULL DEFAULT 0,
  `monster_number` INT NOT NULL DEFAULT 0,
  `monster_time`   INT NOT NULL DEFAULT 0,
  `monster_dorp`   TEXT NOT NULL DEFAULT '',
  `monster_sole`   VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_db_map_monster_time_map_index` (`map_index`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Title catalogue; the text columns carry codes and, for timed titles (`StdMode` "20"), the days
-- in `Quality`. Timed titles need unique names.
CREATE TABLE IF NOT EXISTS `db_base_chenghao` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `Name`     VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode`  VARCHAR(64) NOT NULL DEFAULT '',
  `Shape`    VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`  VARCHAR(64) NOT NULL DEFAULT '',
  `Anicount` VARCHAR(64) NOT NULL DEFAULT '',
  `source`   VARCHAR(64) NOT NULL DEFAULT '',
  `Reserved` VARCHAR(64) NOT NULL DEFAULT '',
  `Looks`    VARCHAR(64) NOT NULL DEFAULT '',
  `DuraMax`  VARCHAR(64) NOT NULL DEFAULT '',
  `Ac`       INT NOT NULL DEFAULT 0,
  `Ac2`      INT NOT NULL DEFAULT 0,
  `Mac`      INT NOT NULL DEFAULT 0,
  `Mac2`     INT NOT NULL DEFAULT 0,
  `Dc`       INT NOT NULL DEFAULT 0,
  `Dc2`      INT NOT NULL DEFAULT 0,
  `Mc`       INT NOT NULL DEFAULT 0,
  `Mc2`      INT NOT NULL DEFAULT 0,
  `Sc`       INT NOT NULL DEFAULT 0,
  `Sc2`      INT NOT NULL DEFAULT 0,
  `hp`       INT NOT NULL DEFAULT 0,
  `Value1`   INT NOT NULL DEFAULT 0,
  `Value2`   INT NOT NULL DEFAULT 0,
  `Value3`   INT NOT NULL DEFAULT 0,
  `Value4`   INT NOT NULL DEFAULT 0,
  `Value8`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Suit bonuses by item name.
CREATE TABLE IF NOT EXISTS `db_tz` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `name`   VARCHAR(64) NOT NULL DEFAULT '',
  `hp`     INT NOT NULL DEFAULT 0,
  `mp`     INT NOT NULL DEFAULT 0,
  `ac`     INT NOT NULL DEFAULT 0,
  `mac`    INT NOT NULL DEFAULT 0,
  `dc`     INT NOT NULL DEFAULT 0,
  `mc`     INT NOT NULL DEFAULT 0,
  `sc`     INT NOT NULL DEFAULT 0,
  `hpheal` INT NOT NULL DEFAULT 0,
  `mpheal` INT NOT NULL DEFAULT 0,
  `maxhp`  INT NOT NULL DEFAULT 0,
  `uid`    VARCHAR(64) NOT NULL DEFAULT '',
  `par`    INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Named requirement and cost rows of the service-hall features (reincarnation steps and others).
CREATE TABLE IF NOT EXISTS `reincarnation` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `name`      VARCHAR(64) NOT NULL DEFAULT '',
  `Level`     INT NOT NULL DEFAULT 0,
  `stone`     INT NOT NULL DEFAULT 0,
  `money`     INT NOT NULL DEFAULT 0,
  `Silver`    INT NOT NULL DEFAULT 0,
  `BossPoint` INT NOT NULL DEFAULT 0,
  `MaxCount`  INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Handbook pages: the blank-separated item names of each page.
CREATE TABLE IF NOT EXISTS `db_hands` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `hand_type` INT NOT NULL DEFAULT 0,
  `hand_book` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Treasure catalogue.
CREATE TABLE IF NOT EXISTS `DB_Collection` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `name`   VARCHAR(64) NOT NULL DEFAULT '',
  `type`   INT NOT NULL DEFAULT 0,
  `needLv` INT NOT NULL DEFAULT 0,
  `dec`    VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- NPC shop catalogue.
CREATE TABLE IF NOT EXISTS `Store` (
  `ID`        INT NOT NULL AUTO_INCREMENT,
  `Name`      VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode`   VARCHAR(32) NOT NULL DEFAULT '',
  `GoodsType` VARCHAR(32) NOT NULL DEFAULT '',
  `Price`     INT NOT NULL DEFAULT 0,
  `icon`      VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Military-exploit store.
CREATE TABLE IF NOT EXISTS `MilitaryExploitsStore` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `storetype`   INT NOT NULL DEFAULT 0,
  `storeGoods`  INT NOT NULL DEFAULT 0,
  `storename`   VARCHAR(64) NOT NULL DEFAULT '',
  `storePrice`  INT NOT NULL DEFAULT 0,
  `storeneedLv` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Treasure and goods draw list; a larger `probability` is rarer.
CREATE TABLE IF NOT EXISTS `extractlist` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `type`        INT NOT NULL DEFAULT 0,
  `probability` INT NOT NULL DEFAULT 0,
  `name`        VARCHAR(64) NOT NULL DEFAULT '',
  `number`      INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Wild maps.
CREATE TABLE IF NOT EXISTS `db_base_risks` (
  `id`                  INT NOT NULL AUTO_INCREMENT,
  `risks_type`          INT NOT NULL DEFAULT 0,
  `risks_open_time`     INT NOT NULL DEFAULT 0,
  `risks_time_duration` INT NOT NULL DEFAULT 0,
  `risks_battle_type`   INT NOT NULL DEFAULT 0,
  `risks_boss`          VARCHAR(64) NOT NULL DEFAULT '',
  `time`                DATETIME NOT NULL DEFAULT '2000-01-01 00:00:00',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The special-goods pool (list rows like the bag's; read by nothing at present).
CREATE TABLE IF NOT EXISTS `specialgoods_Pool` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `heroid` CHAR(32) NOT NULL DEFAULT '',
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Festival exchange offers by festival number `type`; reward and price are blank-separated
-- "name*count" entries.
CREATE TABLE IF NOT EXISTS `festivalactivity` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `type`        INT NOT NULL DEFAULT 0,
  `resultvalue` VARCHAR(255) NOT NULL DEFAULT '',
  `resulttype`  INT NOT NULL DEFAULT 0,
  `need`        VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_festivalactivity_type` (`type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Novice-guide task catalogue; `tasktype` names a guide task kind, the award lists are ";"-joined.
CREATE TABLE IF NOT EXISTS `totalgreentaskbase` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `TaskDesc`       VARCHAR(255) NOT NULL DEFAULT '',
  `tasktype`       VARCHAR(32) NOT NULL DEFAULT '',
  `Award`          VARCHAR(255) NOT NULL DEFAULT '',
  `AwardNumber`    VARCHAR(255) NOT NULL DEFAULT '',
  `taskorder`      INT NOT NULL DEFAULT 0,
  `taskid`         INT NOT NULL DEFAULT 0,
  `task_dec_value` VARCHAR(255) NOT NULL DEFAULT '',
  `AwardType`      VARCHAR(255) NOT NULL DEFAULT '',
  `progress`       INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The twelve welfare tasks, ids 2001 to 2012.
CREATE TABLE IF NOT EXISTS `welfareactivity_tasklist` (
  `Taskid`       INT NOT NULL,
  `TaskProgress` INT NOT NULL DEFAULT 0,
  `Vitality`     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`Taskid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- VIP-store catalogue; `store_name` is a name, "*" and a count.
CREATE TABLE IF NOT EXISTS `vipstore` (
  `id`              INT NOT NULL AUTO_INCREMENT,
  `store_name`      VARCHAR(64) NOT NULL DEFAULT '',
  `store_price`     INT NOT NULL DEFAULT 0,
  `store_unit`      INT NOT NULL DEFAULT 0,
  `store_maxnumber` INT NOT NULL DEFAULT 0,
  `store_type`      INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
