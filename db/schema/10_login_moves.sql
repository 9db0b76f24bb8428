-- Every move of a signed-in client writes its `user` row, conditional on its login number: a
-- second device's sign-in writes that row too, so the two conflict even where locks do not reach
-- (the nodes of a cluster certify writes, not reads). The count itself is never read.
ALTER TABLE `user` ADD COLUMN IF NOT EXISTS `login_moves` BIGINT UNSIGNED NOT NULL DEFAULT 0;
