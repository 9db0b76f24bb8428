-- Log tables, insert only: the currency ledger, the free-text record, remote log lines and the
-- redemption log. The first value of every insert is 0 (the server numbers the row); times are
-- part of the texts the game writes.

-- Currency ledger: zone, uid, a text that starts with the device time.
CREATE TABLE IF NOT EXISTS `loglist` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `par`  INT NOT NULL DEFAULT 0,
  `uid`  CHAR(32) NOT NULL DEFAULT '',
  `info` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_loglist_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `record` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `info` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

CREATE TABLE IF NOT EXISTS `Debug` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `info` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- One row per redeemed code: uid, hero name, zone, log text.
CREATE TABLE IF NOT EXISTS `user_lib` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `uid`  CHAR(32) NOT NULL DEFAULT '',
  `name` VARCHAR(64) NOT NULL DEFAULT '',
  `par`  INT NOT NULL DEFAULT 0,
  `info` TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `idx_user_lib_uid` (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
