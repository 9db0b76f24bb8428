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
