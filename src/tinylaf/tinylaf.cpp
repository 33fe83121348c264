// placeholder until the skin kit lands
