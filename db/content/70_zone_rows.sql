-- Rows of the shared zone tables that the game only updates: number-one thrones, fate-temple seats,
-- guilds, the world boss and the special-goods store. Players change them, so loading the content
-- again never overwrites them.
SET NAMES utf8mb4;

-- The three number-one thrones of every zone (rows 3z-2 to 3z), empty until claimed.
INSERT IGNORE INTO `txdy_db` (`id`, `name`, `uid`, `par`, `check`, `attack`, `attack2`) VALUES
  (1, '虚位以待', '', 1, '第一战士', 0, 0),
  (2, '虚位以待', '', 1, '第一法师', 0, 0),
  (3, '虚位以待', '', 1, '第一道士', 0, 0),
  (4, '虚位以待', '', 2, '第一战士', 0, 0),
  (5, '虚位以待', '', 2, '第一法师', 0, 0),
  (6, '虚位以待', '', 2, '第一道士', 0, 0),
  (7, '虚位以待', '', 3, '第一战士', 0, 0),
  (8, '虚位以待', '', 3, '第一法师', 0, 0),
  (9, '虚位以待', '', 3, '第一道士', 0, 0);

-- The three fate-temple seats of every zone (rows 3(z-1)+1 to 3(z-1)+3).
INSERT IGNORE INTO `mysd` (`id`, `name`, `uid`, `par`) VALUES
  (1, '虚位以待', '', 1),
  (2, '虚位以待', '', 1),
  (3, '虚位以待', '', 1),
  (4, '虚位以待', '', 2),
  (5, '虚位以待', '', 2),
  (6, '虚位以待', '', 2),
  (7, '虚位以待', '', 3),
  (8, '虚位以待', '', 3),
  (9, '虚位以待', '', 3);

-- The guild of every zone.
INSERT IGNORE INTO `db_gh` (`par`, `name`, `lv`, `exp`, `hp`, `magicattack`, `damage`, `taoism`, `def`, `magicdef`, `hit`, `skillbuff`) VALUES
  (1, 'Quorvane公会1区', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (2, 'Quorvane公会2区', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (3, 'Quorvane公会3区', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The world boss; a new boss day starts with the first read after this day.
INSERT IGNORE INTO `boss_copy1` (`id`, `type`, `HP`, `time`, `lv`) VALUES
  (1, 1, 800000000, '2022-12-01', 1);

-- Special-goods settings: highest tier a refill makes, pool size, lowest recycled quality.
INSERT IGNORE INTO `specialgoods_info` (`id`, `baseLv`, `basePoolCount`, `baseQuality`, `poolCount`) VALUES
  (1, 6, 400, 5, 400);

-- The shared special-goods stock (row 14); the store fills it on first use.
INSERT IGNORE INTO `lao_specialgoods_bag` (`id`, `par`, `userid`, `state`, `value`) VALUES
  (14, 0, '', 1, '');
