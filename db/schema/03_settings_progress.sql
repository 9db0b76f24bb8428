-- Settings and progress of a player: battle and idle settings, map states, achievements, pets,
-- titles, daily counters, military exploits, treasures, the currency ledgers of yuanbao and
-- silver, sign-in and welfare records, wild-map standings.
-- Column order is the order of the positional inserts; the leading 0 becomes the next id.
-- Several tables name the owner column differently (`uid`, `useuid`, `userid`, `useruid`): each
-- keeps the name its statements use.

-- Automatic potion settings; the potion columns hold item names.
CREATE TABLE IF NOT EXISTS `Base_BattleSetting` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `userid`      CHAR(32) NOT NULL DEFAULT '',
  `hp`          VARCHAR(64) NOT NULL DEFAULT '',
  `hpValue`     INT NOT NULL DEFAULT 0,
  `mp`          VARCHAR(64) NOT NULL DEFAULT '',
  `mpValue`     INT NOT NULL DEFAULT 0,
  `moment`      VARCHAR(64) NOT NULL DEFAULT '',
  `momentValue` INT NOT NULL DEFAULT 0,
  `auxiliary`   VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_base_battlesetting_userid` (`userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `HideMapSetting` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `useuid`    CHAR(32) NOT NULL DEFAULT '',
  `time`      VARCHAR(64) NOT NULL DEFAULT '',
  `pos`       INT NOT NULL DEFAULT 0,
  `number`    INT NOT NULL DEFAULT 0,
  `type`      INT NOT NULL DEFAULT 0,
  `moenyOpen` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_hidemapsetting_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Sweep progress, ten ","-joined values; the two trailing columns are written empty and unused.
CREATE TABLE IF NOT EXISTS `anto_setting` (
  `id`                  INT NOT NULL AUTO_INCREMENT,
  `useuid`              CHAR(32) NOT NULL DEFAULT '',
  `animal_setting_anto` VARCHAR(255) NOT NULL DEFAULT '',
  `reserve1`            VARCHAR(255) NOT NULL DEFAULT '',
  `reserve2`            VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_anto_setting_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `User_OffLineSetting` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `par`           INT NOT NULL DEFAULT 0,
  `uid`           CHAR(32) NOT NULL DEFAULT '',
  `RefreshNumber` INT NOT NULL DEFAULT 0,
  `QualityLv`     INT NOT NULL DEFAULT 0,
  `QualityGrade`  INT NOT NULL DEFAULT 0,
  `RefreshTime`   INT NOT NULL DEFAULT 0,
  `OpenShow`      INT NOT NULL DEFAULT 0,
  `Pos`           INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_offlinesetting_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Idle samples per map: the insert starts with the map number in `id`, which repeats across
-- players, so the row key is a hidden column that positional inserts leave to the server.
CREATE TABLE IF NOT EXISTS `HangUp` (
  `row_id` BIGINT NOT NULL AUTO_INCREMENT INVISIBLE,
  `id`     INT NOT NULL DEFAULT 0,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `number` INT NOT NULL DEFAULT 0,
  `boss`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`row_id`),
  KEY `idx_hangup_id` (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The player's idle state (time stored as the game's date-time text).
CREATE TABLE IF NOT EXISTS `user_HangUp` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `uid`  CHAR(32) NOT NULL DEFAULT '',
  `time` VARCHAR(64) NOT NULL DEFAULT '',
  `pos`  INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_hangup_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Daily counters of the material shop (nine ","-joined values) and of the map features (five);
-- `name` is the hero name at the first save and is never read.
CREATE TABLE IF NOT EXISTS `user_setting` (
  `id`    INT NOT NULL AUTO_INCREMENT,
  `uid`   CHAR(32) NOT NULL DEFAULT '',
  `name`  VARCHAR(64) NOT NULL DEFAULT '',
  `par`   INT NOT NULL DEFAULT 0,
  `SdSet` VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_setting_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `user_mapsetting` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `name`   VARCHAR(64) NOT NULL DEFAULT '',
  `par`    INT NOT NULL DEFAULT 0,
  `MapSet` VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_mapsetting_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Per-map monster states and auto-battle flags of a player: records part, "|", flags part.
CREATE TABLE IF NOT EXISTS `user_map_time` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `par`    INT NOT NULL DEFAULT 0,
  `userid` CHAR(32) NOT NULL DEFAULT '',
  `state`  INT NOT NULL DEFAULT 1,
  `value`  MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_map_time_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Achievement counts and levels: "|"-joined "name number" pairs (owner before zone).
CREATE TABLE IF NOT EXISTS `user_achieve` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `userid`      CHAR(32) NOT NULL DEFAULT '',
  `par`         INT NOT NULL DEFAULT 0,
  `achieve_exp` MEDIUMTEXT NOT NULL DEFAULT '',
  `achieve_lvs` MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_achieve_userid_par` (`userid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The player's pets as blank-separated texts; `pet_extra` is written empty and never read.
CREATE TABLE IF NOT EXISTS `user_pets` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `user_uid`      CHAR(32) NOT NULL DEFAULT '',
  `pet_uid`       CHAR(32) NOT NULL DEFAULT '',
  `pet_names`     VARCHAR(255) NOT NULL DEFAULT '',
  `pet_lv`        INT NOT NULL DEFAULT 0,
  `pet_exp`       INT NOT NULL DEFAULT 0,
  `pet_extra`     TEXT NOT NULL DEFAULT '',
  `pet_skills`    TEXT NOT NULL DEFAULT '',
  `pet_reserve`   TEXT NOT NULL DEFAULT '',
  `pet_pos`       INT NOT NULL DEFAULT 0,
  `pet_needs`     TEXT NOT NULL DEFAULT '',
  `pet_addlittle` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_pets_user_uid` (`user_uid`),
  KEY `idx_user_pets_pet_uid` (`pet_uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Battle pets (the older pet form); the cloud archive's `userpet` is this same table, since table
-- names do not depend on letter case on this server.
CREATE TABLE IF NOT EXISTS `UserPet` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `useuid`   CHAR(32) NOT NULL DEFAULT '',
  `uid`      CHAR(32) NOT NULL DEFAULT '',
  `IsSelect` INT NOT NULL DEFAULT 0,
  `Lv`       INT NOT NULL DEFAULT 0,
  `type`     INT NOT NULL DEFAULT 0,
  `Name`     VARCHAR(64) NOT NULL DEFAULT '',
  `Exp`      INT NOT NULL DEFAULT 0,
  `SkillLv`  INT NOT NULL DEFAULT 0,
  `Advanced` VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_userpet_useuid` (`useuid`),
  KEY `idx_userpet_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Upgrade bonuses of one pet (`uid`) of a player (`userid`).
CREATE TABLE IF NOT EXISTS `petuplv` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `userid`   CHAR(32) NOT NULL DEFAULT '',
  `uid`      CHAR(32) NOT NULL DEFAULT '',
  `hp`       INT NOT NULL DEFAULT 0,
  `def`      INT NOT NULL DEFAULT 0,
  `magicdef` INT NOT NULL DEFAULT 0,
  `damage`   INT NOT NULL DEFAULT 0,
  `healHp`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_petuplv_userid` (`userid`),
  KEY `idx_petuplv_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One row per owned title. The name is written twice: rows are found by `show_name` and read back
-- through `Name`. For timed titles (`StdMode` "20") `Shape` is the start date-time text and
-- `Quality` the length in days, so these columns are texts.
CREATE TABLE IF NOT EXISTS `user_title` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `uid`       CHAR(32) NOT NULL DEFAULT '',
  `par`       INT NOT NULL DEFAULT 0,
  `show_name` VARCHAR(64) NOT NULL DEFAULT '',
  `Name`      VARCHAR(64) NOT NULL DEFAULT '',
  `StdMode`   VARCHAR(64) NOT NULL DEFAULT '',
  `Shape`     VARCHAR(64) NOT NULL DEFAULT '',
  `Quality`   VARCHAR(64) NOT NULL DEFAULT '',
  `Anicount`  VARCHAR(64) NOT NULL DEFAULT '',
  `source`    VARCHAR(64) NOT NULL DEFAULT '',
  `Reserved`  VARCHAR(64) NOT NULL DEFAULT '',
  `Looks`     VARCHAR(64) NOT NULL DEFAULT '',
  `DuraMax`   VARCHAR(64) NOT NULL DEFAULT '',
  `Ac`        INT NOT NULL DEFAULT 0,
  `Ac2`       INT NOT NULL DEFAULT 0,
  `Mac`       INT NOT NULL DEFAULT 0,
  `Mac2`      INT NOT NULL DEFAULT 0,
  `Dc`        INT NOT NULL DEFAULT 0,
  `Dc2`       INT NOT NULL DEFAULT 0,
  `Mc`        INT NOT NULL DEFAULT 0,
  `Mc2`       INT NOT NULL DEFAULT 0,
  `Sc`        INT NOT NULL DEFAULT 0,
  `Sc2`       INT NOT NULL DEFAULT 0,
  `hp`        INT NOT NULL DEFAULT 0,
  `Value1`    INT NOT NULL DEFAULT 0,
  `Value2`    INT NOT NULL DEFAULT 0,
  `Value3`    INT NOT NULL DEFAULT 0,
  `Value4`    INT NOT NULL DEFAULT 0,
  `Value8`    INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_title_uid_par_show_name` (`uid`, `par`, `show_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Daily sign-in; `time` is a "yyyy-MM-dd" text.
CREATE TABLE IF NOT EXISTS `usersignininfo` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `useuid`         CHAR(32) NOT NULL DEFAULT '',
  `par`            INT NOT NULL DEFAULT 0,
  `time`           VARCHAR(64) NOT NULL DEFAULT '',
  `ReceiveDay`     INT NOT NULL DEFAULT 0,
  `ConsecutiveDay` INT NOT NULL DEFAULT 0,
  `UseExp`         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_usersignininfo_useuid_par` (`useuid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Military-exploit treasures of a player; `uid` is the treasure, `herouid` its holder; the last
-- column is written empty and unused.
CREATE TABLE IF NOT EXISTS `user_extract` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `useuid`      CHAR(32) NOT NULL DEFAULT '',
  `herouid`     CHAR(32) NOT NULL DEFAULT '',
  `uid`         CHAR(32) NOT NULL DEFAULT '',
  `extractname` VARCHAR(64) NOT NULL DEFAULT '',
  `extractlv`   INT NOT NULL DEFAULT 0,
  `extractExp`  INT NOT NULL DEFAULT 0,
  `reserve`     VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_extract_useuid` (`useuid`),
  KEY `idx_user_extract_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Military-exploit rank and the daily task counter; `taskTime` is a "yyyy-MM-dd" text.
CREATE TABLE IF NOT EXISTS `usermilitaryexploits` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `uid`           CHAR(32) NOT NULL DEFAULT '',
  `lv`            INT NOT NULL DEFAULT 0,
  `task_need`     VARCHAR(255) NOT NULL DEFAULT '',
  `taskMaxNumber` INT NOT NULL DEFAULT 0,
  `taskNumber`    INT NOT NULL DEFAULT 0,
  `taskTime`      VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_usermilitaryexploits_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Finished and abandoned exploit tasks (a log; `time` is the device date-time text).
CREATE TABLE IF NOT EXISTS `usermilitaryexploitstaskList` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `TaskLv`       INT NOT NULL DEFAULT 0,
  `target`       VARCHAR(255) NOT NULL DEFAULT '',
  `rewardexp`    INT NOT NULL DEFAULT 0,
  `rewardnumber` INT NOT NULL DEFAULT 0,
  `rewardgoods`  VARCHAR(64) NOT NULL DEFAULT '',
  `stateuid`     CHAR(32) NOT NULL DEFAULT '',
  `time`         VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_usermilitaryexploitstasklist_stateuid` (`stateuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Redeem codes the player has used, each followed by a blank; one row per player (the unique key
-- lets two clients of one account make the row together without a second one).
CREATE TABLE IF NOT EXISTS `user_exchange` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `useuid`    CHAR(32) NOT NULL DEFAULT '',
  `alreadids` MEDIUMTEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `uq_user_exchange_useuid` (`useuid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Silver-spending counters; `name` is the hero name when the row was made, never read.
CREATE TABLE IF NOT EXISTS `user_silvercoin` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `uid`         CHAR(32) NOT NULL DEFAULT '',
  `par`         INT NOT NULL DEFAULT 0,
  `name`        VARCHAR(64) NOT NULL DEFAULT '',
  `SilverCount` INT NOT NULL DEFAULT 0,
  `silverCoin`  INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_silvercoin_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `silvercoinstatistics` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `par`         INT NOT NULL DEFAULT 0,
  `uid`         CHAR(32) NOT NULL DEFAULT '',
  `overBlance`  INT NOT NULL DEFAULT 0,
  `expenditure` INT NOT NULL DEFAULT 0,
  `balance`     INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_silvercoinstatistics_uid_par` (`uid`, `par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Yuanbao totals of a player; the totals are whole numbers (fractions are rounded when stored).
CREATE TABLE IF NOT EXISTS `sumjournal` (
  `id`             INT NOT NULL AUTO_INCREMENT,
  `uid`            CHAR(32) NOT NULL DEFAULT '',
  `SumRecharge`    INT NOT NULL DEFAULT 0,
  `expenditure`    INT NOT NULL DEFAULT 0,
  `balance`        INT NOT NULL DEFAULT 0,
  `number`         INT NOT NULL DEFAULT 0,
  `Rechargenumber` INT NOT NULL DEFAULT 0,
  `amount`         INT NOT NULL DEFAULT 0,
  `EquityNumber`   INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_sumjournal_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One row per yuanbao movement, never updated: time text, reason, credited and spent amounts.
CREATE TABLE IF NOT EXISTS `journal` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `time`   VARCHAR(64) NOT NULL DEFAULT '',
  `reason` VARCHAR(255) NOT NULL DEFAULT '',
  `income` DOUBLE NOT NULL DEFAULT 0,
  `spent`  DOUBLE NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_journal_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `advertising` (
  `id`               INT NOT NULL AUTO_INCREMENT,
  `useruid`          CHAR(32) NOT NULL DEFAULT '',
  `advertisingCount` INT NOT NULL DEFAULT 0,
  `award`            INT NOT NULL DEFAULT 0,
  `maxCount`         INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_advertising_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Novice-guide progress.
CREATE TABLE IF NOT EXISTS `user_greentasknew` (
  `id`        INT NOT NULL AUTO_INCREMENT,
  `useruid`   CHAR(32) NOT NULL DEFAULT '',
  `taskid`    INT NOT NULL DEFAULT 0,
  `progress`  INT NOT NULL DEFAULT 0,
  `taskorder` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_greentasknew_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `sevendaysignactivity` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `useruid`  CHAR(32) NOT NULL DEFAULT '',
  `progress` INT NOT NULL DEFAULT 0,
  `lasttime` VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_sevendaysignactivity_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- `TaskProgress` holds the twelve task counters joined by ";"; `lasttime` is the server date
-- ("yyyy-MM-dd") the day's values belong to, so that a new day or week starts from zero.
CREATE TABLE IF NOT EXISTS `welfareactivitytask` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `useruid`       CHAR(32) NOT NULL DEFAULT '',
  `Vitality_Day`  INT NOT NULL DEFAULT 0,
  `Vitality_Week` INT NOT NULL DEFAULT 0,
  `DayStage`      INT NOT NULL DEFAULT 0,
  `WeekStage`     INT NOT NULL DEFAULT 0,
  `TaskProgress`  VARCHAR(255) NOT NULL DEFAULT '',
  `lasttime`      VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_welfareactivitytask_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The player's VIP-store offers (a list text) and purchase counts (blank-separated).
CREATE TABLE IF NOT EXISTS `user_store_state` (
  `id`              INT NOT NULL AUTO_INCREMENT,
  `useruid`         CHAR(32) NOT NULL DEFAULT '',
  `store_value`     MEDIUMTEXT NOT NULL DEFAULT '',
  `store_crt_state` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_store_state_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `threedayluxurygift` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `useruid`  CHAR(32) NOT NULL DEFAULT '',
  `Stage`    INT NOT NULL DEFAULT 0,
  `LastTime` VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_threedayluxurygift_useruid` (`useruid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- A player's standing on a wild map; `risk_value` is the "|"-joined hero snapshot. One row per
-- player, map and zone (clients arriving together make one row); `risk_damage` is 64-bit, since
-- damage totals grow past 2^31.
CREATE TABLE IF NOT EXISTS `user_base_risk_values` (
  `id`            INT NOT NULL AUTO_INCREMENT,
  `risk_uid`      CHAR(32) NOT NULL DEFAULT '',
  `risk_par`      INT NOT NULL DEFAULT 0,
  `risk_type`     INT NOT NULL DEFAULT 0,
  `risk_value`    TEXT NOT NULL DEFAULT '',
  `risk_damage`   BIGINT NOT NULL DEFAULT 0,
  `risk_attacked` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  UNIQUE KEY `uq_user_base_risk_values_uid_type_par` (`risk_uid`, `risk_type`, `risk_par`),
  KEY `idx_user_base_risk_values_type_par` (`risk_type`, `risk_par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Fate-temple roll count of a player; `name` is the hero name at the first roll.
CREATE TABLE IF NOT EXISTS `mysd_count` (
  `id`    INT NOT NULL AUTO_INCREMENT,
  `name`  VARCHAR(64) NOT NULL DEFAULT '',
  `uid`   CHAR(32) NOT NULL DEFAULT '',
  `par`   INT NOT NULL DEFAULT 0,
  `count` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_mysd_count_uid` (`uid`),
  KEY `idx_mysd_count_par` (`par`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Insert-only log of a former total power: zone, hero name, uid, sign-in time text, power.
CREATE TABLE IF NOT EXISTS `user_maxtotalpower` (
  `id`    INT NOT NULL AUTO_INCREMENT,
  `par`   INT NOT NULL DEFAULT 0,
  `name`  VARCHAR(64) NOT NULL DEFAULT '',
  `uid`   CHAR(32) NOT NULL DEFAULT '',
  `time`  VARCHAR(64) NOT NULL DEFAULT '',
  `power` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_user_maxtotalpower_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- The day a card's daily reward was last claimed, one row per player and card (kind 1 the month
-- card, 2 the super month card): the claim moves `day` on only from another day.
CREATE TABLE IF NOT EXISTS `user_card_claim` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `uid`  CHAR(32) NOT NULL DEFAULT '',
  `kind` INT NOT NULL DEFAULT 0,
  `day`  VARCHAR(16) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `uq_user_card_claim_uid_kind` (`uid`, `kind`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
