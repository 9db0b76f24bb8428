-- The world boss's HP as rows that clients on several servers never write at once: `boss_copy1`
-- keeps the full HP its `life` started with (a new day and a refill start a new life), and every
-- fight inserts its damage here under the life it fought; the HP is the full HP less their sum.
ALTER TABLE `boss_copy1` ADD COLUMN IF NOT EXISTS `life` INT NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS `boss_damage` (
  `id`     BIGINT NOT NULL AUTO_INCREMENT,
  `life`   INT NOT NULL DEFAULT 0,
  `uid`    CHAR(32) NOT NULL DEFAULT '',
  `damage` BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `idx_boss_damage_life` (`life`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;
