-- Tables of the manual cloud save: one row per item, stack, skill and title of a player. The
-- upload replaces the player's rows; the download reads one account's rows. The archive also
-- writes `User_Base`, `user_base_hero`, `userpet` (the table `UserPet`), `Bag_Animal_Ring` and
-- `Hero_Animal_Ring`, which are defined with their families.
-- Column order is the order of the positional inserts.

-- Equipment in the bag, worn and in the warehouse. The insert gives the owner's account uid second
-- and the holder third; the row reader takes the holder from `HeroUid` and the item uid from `uid`,
-- and the archive statements find a player's rows by `useuid`. So the second column is `uid` and
-- `useuid` is a hidden copy of it that positional inserts skip.
CREATE TABLE IF NOT EXISTS `Bag_Base` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `uid`          CHAR(32) NOT NULL DEFAULT '',
  `HeroUid`      CHAR(32) NOT NULL DEFAULT '',
  `Name`         VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`      INT NOT NULL DEFAULT 0,
  `Anicount`     INT NOT NULL DEFAULT 0,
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
  `OverLap`      INT NOT NULL DEFAULT 0,
  `StrengthenLv` INT NOT NULL DEFAULT 0,
  `useuid`       CHAR(32) AS (`uid`) VIRTUAL INVISIBLE,
  PRIMARY KEY (`id`),
  KEY `idx_bag_base_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `Bag_Equip` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `uid`          CHAR(32) NOT NULL DEFAULT '',
  `HeroUid`      CHAR(32) NOT NULL DEFAULT '',
  `Name`         VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`      INT NOT NULL DEFAULT 0,
  `Anicount`     INT NOT NULL DEFAULT 0,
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
  `OverLap`      INT NOT NULL DEFAULT 0,
  `StrengthenLv` INT NOT NULL DEFAULT 0,
  `useuid`       CHAR(32) AS (`uid`) VIRTUAL INVISIBLE,
  PRIMARY KEY (`id`),
  KEY `idx_bag_equip_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `Bag_House` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `uid`          CHAR(32) NOT NULL DEFAULT '',
  `HeroUid`      CHAR(32) NOT NULL DEFAULT '',
  `Name`         VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`      INT NOT NULL DEFAULT 0,
  `Anicount`     INT NOT NULL DEFAULT 0,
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
  `OverLap`      INT NOT NULL DEFAULT 0,
  `StrengthenLv` INT NOT NULL DEFAULT 0,
  `useuid`       CHAR(32) AS (`uid`) VIRTUAL INVISIBLE,
  PRIMARY KEY (`id`),
  KEY `idx_bag_house_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Consumable stacks: owner, stack uid, name, kind, count, auto-use switch.
CREATE TABLE IF NOT EXISTS `Bag_Consumables` (
  `id`      INT NOT NULL AUTO_INCREMENT,
  `useuid`  CHAR(32) NOT NULL DEFAULT '',
  `uid`     CHAR(32) NOT NULL DEFAULT '',
  `Name`    VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode` VARCHAR(32) NOT NULL DEFAULT '',
  `Number`  INT NOT NULL DEFAULT 0,
  `AntoUse` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_bag_consumables_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Learned skills, one row per skill; per-hero rows are found by `HeroUid`.
CREATE TABLE IF NOT EXISTS `hero_skill` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `useuid`       CHAR(32) NOT NULL DEFAULT '',
  `HeroUid`      CHAR(32) NOT NULL DEFAULT '',
  `uid`          CHAR(32) NOT NULL DEFAULT '',
  `MagName`      VARCHAR(64) NOT NULL DEFAULT '',
  `Exp`          INT NOT NULL DEFAULT 0,
  `ExpLv`        INT NOT NULL DEFAULT 0,
  `isSelet`      INT NOT NULL DEFAULT 0,
  `MaxUpgradeLv` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_hero_skill_useuid` (`useuid`),
  KEY `idx_hero_skill_herouid` (`HeroUid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Titles: the insert has no row number; it starts with the owner's account uid in `id` (a text,
-- also compared with a TapTap id), then the holder, the eight text columns of a title (written as
-- 1), the name and the eleven attribute bonuses. The row key is a hidden column.
CREATE TABLE IF NOT EXISTS `hero_Title` (
  `row_id`   BIGINT NOT NULL AUTO_INCREMENT INVISIBLE,
  `id`       VARCHAR(128) NOT NULL DEFAULT '',
  `HeroUid`  CHAR(32) NOT NULL DEFAULT '',
  `StdMode`  VARCHAR(64) NOT NULL DEFAULT '',
  `Shape`    VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`  VARCHAR(64) NOT NULL DEFAULT '',
  `Anicount` VARCHAR(64) NOT NULL DEFAULT '',
  `source`   VARCHAR(64) NOT NULL DEFAULT '',
  `Reserved` VARCHAR(64) NOT NULL DEFAULT '',
  `Looks`    VARCHAR(64) NOT NULL DEFAULT '',
  `DuraMax`  VARCHAR(64) NOT NULL DEFAULT '',
  `Name`     VARCHAR(64) NOT NULL DEFAULT '',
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
  PRIMARY KEY (`row_id`),
  KEY `idx_hero_title_id` (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
