-- Heroes and items of a player: the hero rows, the list rows whose `value` holds a whole list
-- (worn equipment, bag, warehouse, consumables, skills, titles, the shared special-goods stock) and
-- the one-row-per-item tables (soul rings, gems, wings, suit values, the equipment handbook).
-- Column order is the order of the positional inserts; the leading 0 becomes the next id.
-- A list text is the record text of each element followed by ";" (up to 999 elements).

-- `Exp` is the experience inside the current level and can pass 2^31.
CREATE TABLE IF NOT EXISTS `user_base_hero` (
  `id`         INT NOT NULL AUTO_INCREMENT,
  `par`        INT NOT NULL DEFAULT 0,
  `useuid`     CHAR(32) NOT NULL DEFAULT '',
  `HeroId`     CHAR(32) NOT NULL DEFAULT '',
  `Name`       VARCHAR(64) NOT NULL DEFAULT '',
  `Type`       INT NOT NULL DEFAULT 0,
  `Lv`         INT NOT NULL DEFAULT 0,
  `Exp`        BIGINT NOT NULL DEFAULT 0,
  `StatPoints` INT NOT NULL DEFAULT 0,
  `SelectPos`  INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_base_hero_useuid_par` (`useuid`, `par`),
  KEY `idx_user_base_hero_heroid` (`HeroId`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Worn equipment of all heroes of a player, one row per player; `heroid` is the hero key given
-- when the row was made, the worn items carry their hero in the list reading.
CREATE TABLE IF NOT EXISTS `lao_hero_equip` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `heroid` CHAR(32) NOT NULL DEFAULT '',
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_hero_equip_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The bag, warehouse and consumables lists share one layout; `state` is written as 1 when the row
-- is made and read by nothing.
CREATE TABLE IF NOT EXISTS `lao_bag_equip` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_bag_equip_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `lao_house_equip` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_house_equip_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `lao_bag_consumables` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_bag_consumables_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The learned skills of the player's heroes; `state` as in the bag rows.
CREATE TABLE IF NOT EXISTS `lao_hero_skill` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `heroid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_hero_skill_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The title list row made for a new account (the owned titles themselves live in `user_title`).
CREATE TABLE IF NOT EXISTS `lao_hero_Title` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_hero_title_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The special-goods stock that all players share lives in the row with `id` 14; the layout is
-- that of the bag rows.
CREATE TABLE IF NOT EXISTS `lao_specialgoods_bag` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_lao_specialgoods_bag_userid` (`userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Soul rings in the bag and worn by heroes; the same rows serve the cloud archive. `useuid` is the
-- owner, `HeroID` the holder (the owner's uid while in the bag), `uid` the ring.
-- `Attribute` holds "+"-joined entries of three blank-separated integers.
CREATE TABLE IF NOT EXISTS `Bag_Animal_Ring` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `useuid`      CHAR(32) NOT NULL DEFAULT '',
  `HeroID`      CHAR(32) NOT NULL DEFAULT '',
  `uid`         CHAR(32) NOT NULL DEFAULT '',
  `type`        INT NOT NULL DEFAULT 0,
  `lv`          INT NOT NULL DEFAULT 0,
  `Pos`         INT NOT NULL DEFAULT 0,
  `InitialGrow` INT NOT NULL DEFAULT 0,
  `Damage`      INT NOT NULL DEFAULT 0,
  `OneValue`    INT NOT NULL DEFAULT 0,
  `TwoValue`    INT NOT NULL DEFAULT 0,
  `OverLap`     INT NOT NULL DEFAULT 0,
  `Attribute`   TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_bag_animal_ring_useuid` (`useuid`),
  KEY `idx_bag_animal_ring_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `Hero_Animal_Ring` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `useuid`      CHAR(32) NOT NULL DEFAULT '',
  `HeroID`      CHAR(32) NOT NULL DEFAULT '',
  `uid`         CHAR(32) NOT NULL DEFAULT '',
  `type`        INT NOT NULL DEFAULT 0,
  `lv`          INT NOT NULL DEFAULT 0,
  `Pos`         INT NOT NULL DEFAULT 0,
  `InitialGrow` INT NOT NULL DEFAULT 0,
  `Damage`      INT NOT NULL DEFAULT 0,
  `OneValue`    INT NOT NULL DEFAULT 0,
  `TwoValue`    INT NOT NULL DEFAULT 0,
  `OverLap`     INT NOT NULL DEFAULT 0,
  `Attribute`   TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_hero_animal_ring_useuid` (`useuid`),
  KEY `idx_hero_animal_ring_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One gem per row; `uid` is the gem, `herouid` the hero whose slot holds it.
CREATE TABLE IF NOT EXISTS `user_gem` (
  `id`      INT NOT NULL AUTO_INCREMENT,
  `useruid` CHAR(32) NOT NULL DEFAULT '',
  `herouid` CHAR(32) NOT NULL DEFAULT '',
  `uid`     CHAR(32) NOT NULL DEFAULT '',
  `name`    VARCHAR(64) NOT NULL DEFAULT '',
  `type`    INT NOT NULL DEFAULT 0,
  `lv`      INT NOT NULL DEFAULT 0,
  `exp`     INT NOT NULL DEFAULT 0,
  `index`   INT NOT NULL DEFAULT 0,
  `pos`     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_gem_useruid` (`useruid`),
  KEY `idx_user_gem_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One wing per row, changed by `id`; `uid` is the owner, `heroid` the wearer.
CREATE TABLE IF NOT EXISTS `wing` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `uid`            CHAR(32) NOT NULL DEFAULT '',
  `heroid`         CHAR(32) NOT NULL DEFAULT '',
  `name`           VARCHAR(64) NOT NULL DEFAULT '',
  `type`           INT NOT NULL DEFAULT 0,
  `pos`            INT NOT NULL DEFAULT 0,
  `attributelist`  TEXT NOT NULL DEFAULT '',
  `attributevalue` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_wing_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Suit values of identified equipment: `uid` is the owner, `herouid` the piece of equipment.
CREATE TABLE IF NOT EXISTS `bag_suits` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `uid`       CHAR(32) NOT NULL DEFAULT '',
  `herouid`   CHAR(32) NOT NULL DEFAULT '',
  `type`      INT NOT NULL DEFAULT 0,
  `value`     INT NOT NULL DEFAULT 0,
  `equiptype` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_bag_suits_uid` (`uid`),
  KEY `idx_bag_suits_herouid` (`herouid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The equipment handbook: `books_lv` holds ";"-joined "name level" pairs, `books_value` a list text.
CREATE TABLE IF NOT EXISTS `user_books` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `useuid`      CHAR(32) NOT NULL DEFAULT '',
  `books_lv`    MEDIUMTEXT NOT NULL DEFAULT '',
  `books_value` MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_books_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
